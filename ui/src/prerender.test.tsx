import { act, screen, within } from '@testing-library/react';
import { StrictMode } from 'react';
import { hydrateRoot, type Root } from 'react-dom/client';
import { BrowserRouter } from 'react-router';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Portal } from './app/Portal';
import { createQueryClient } from './app/queryClient';
import { renderedPaths, renderPage } from './prerender';
import { useCart, type CartLine } from './services/stores/cart';

const session = {
  partyId: 'p1',
  tenantId: 't1',
  email: 'ada@example.com',
  displayName: 'Ada',
  isAdmin: false,
  handle: 'ABCDEFGHABCDEFGHABCDEFGHABCDEFGH',
};

/** A cart line stored as a page loading now finds it. */
async function storeCart(line: CartLine) {
  localStorage.setItem('meridel.portal.cart', JSON.stringify({ state: { items: [line] }, version: 0 }));
  await useCart.persist.rehydrate();
}

let root: Root | undefined;
afterEach(async () => {
  act(() => root?.unmount());
  localStorage.clear();
  await useCart.persist.rehydrate();
  root = undefined;
  document.body.replaceChildren();
  delete window.__MERIDEL_HOST__;
});

/** Takes markup rendered for `path` over, as the page's script does; gives what React reported. */
async function hydrate(path: string, html: string) {
  window.history.replaceState(null, '', path);
  const container = document.createElement('div');
  container.innerHTML = html;
  document.body.append(container);
  const complaints = [vi.spyOn(console, 'error'), vi.spyOn(console, 'warn')];
  await act(async () => {
    root = hydrateRoot(
      container,
      <StrictMode>
        <BrowserRouter>
          <Portal queryClient={createQueryClient()} />
        </BrowserRouter>
      </StrictMode>,
      { onRecoverableError: (error) => console.error(error) },
    );
  });
  return complaints.flatMap((spy) => spy.mock.calls);
}

describe('pages rendered at build time', () => {
  it('are the public pages and every bundle page', () => {
    const paths = renderedPaths();
    expect(paths.slice(0, 8)).toEqual([
      '/',
      '/products',
      '/pricing',
      '/security',
      '/download',
      '/login',
      '/signup',
      '/cart',
    ]);
    expect(paths).toContain('/products/bundle.crm');
    expect(paths.filter((path) => path.startsWith('/products/'))).toHaveLength(13);
  });

  // Each page shows what the browser holds once taken over, with no mismatch reported on the way.
  it.each([
    {
      name: 'a stored session: the header signs out instead of in',
      path: '/',
      store: () => localStorage.setItem('meridel.portal.session', JSON.stringify(session)),
      before: () =>
        within(screen.getByRole('navigation', { name: 'Main' })).getByRole('link', { name: 'Sign in' }),
      after: () => screen.getByRole('button', { name: 'Sign out' }),
    },
    {
      name: 'cart lines: the header counts them and the cart lists them',
      path: '/cart',
      store: () => storeCart({ productId: 'bundle.crm', planId: 'team', seats: 3 }),
      before: () => screen.getByRole('heading', { name: 'Your cart is empty' }),
      after: () => screen.getByLabelText('1 in cart'),
    },
    {
      name: "the product's cart line: its seats on the bundle page",
      path: '/products/bundle.crm',
      store: () => storeCart({ productId: 'bundle.crm', planId: 'team', seats: 40 }),
      before: () => screen.getByDisplayValue('25'),
      after: () => screen.getByDisplayValue('40'),
    },
    {
      name: 'a dark theme: the toggle says so',
      path: '/pricing',
      store: () => {
        localStorage.setItem('meridel.theme', 'dark');
        document.documentElement.setAttribute('data-theme', 'dark');
      },
      before: () => screen.getByRole('button', { name: 'Switch to dark mode' }),
      after: () => screen.getByRole('button', { name: 'Switch to light mode', pressed: true }),
    },
    {
      name: 'the desktop host: the download page says it is running',
      path: '/download',
      store: () => {
        window.__MERIDEL_HOST__ = {};
      },
      before: () => screen.getByRole('heading', { name: 'All builds' }),
      after: () => screen.getByText(/You're already running Meridel Desktop/),
    },
  ])('$name', async ({ path, store, before, after }) => {
    // Rendered as the build does, where the browser holds nothing.
    const { html } = await renderPage(path);
    document.body.innerHTML = `<div>${html}</div>`;
    expect(before()).toBeInTheDocument();
    document.body.replaceChildren();

    await store();
    const complaints = await hydrate(path, html);
    expect(after()).toBeInTheDocument();
    expect(complaints).toEqual([]);
  });

  it('render the signed-out, empty state whatever the browser holds', async () => {
    localStorage.setItem('meridel.portal.session', JSON.stringify(session));
    localStorage.setItem('meridel.theme', 'dark');
    const { html } = await renderPage('/');
    expect(html).toContain('Sign in');
    expect(html).not.toContain('Sign out');
    expect(html).toContain('aria-label="Switch to dark mode"');
  });
});
