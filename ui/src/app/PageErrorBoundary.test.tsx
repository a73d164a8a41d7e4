import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import type { ReactNode } from 'react';
import { MemoryRouter, Route, Routes } from 'react-router';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { SiteLayout } from './chrome/SiteLayout';
import { lazyPage } from './lazyPage';
import { AppRoutes } from './routes';

// The code of these pages cannot be fetched, as when a deployment replaced the chunks.
vi.mock('../identity/sso/SsoCallbackPage', () => {
  throw new Error('Failed to fetch dynamically imported module');
});
vi.mock('../site/security/SecurityPage', () => {
  throw new Error('Failed to fetch dynamically imported module');
});

/** A page whose first `failures` loads fail. */
function flakyPage(failures: number, text: string) {
  const load = vi.fn(async () => {
    if (load.mock.calls.length <= failures) throw new Error('Failed to fetch dynamically imported module');
    return { default: () => <h1>{text}</h1> };
  });
  return { Page: lazyPage(load), load };
}

function renderInSite(routes: [path: string, element: ReactNode][], at: string) {
  render(
    <MemoryRouter initialEntries={[at]}>
      <Routes>
        <Route element={<SiteLayout />}>
          {routes.map(([path, element]) => (
            <Route key={path} path={path} element={element} />
          ))}
        </Route>
      </Routes>
    </MemoryRouter>,
  );
}

beforeEach(() => {
  vi.spyOn(console, 'error').mockImplementation(() => {});
});

describe('a page whose code cannot be loaded', () => {
  it('says so inside the site frame and loads the code again on "Try again"', async () => {
    const { Page, load } = flakyPage(1, 'Pricing');
    renderInSite([['/pricing', <Page />]], '/pricing');

    expect(await screen.findByRole('alert')).toHaveTextContent('This page could not be loaded.');
    expect(screen.getByRole('banner')).toBeInTheDocument();
    expect(screen.getByRole('contentinfo')).toBeInTheDocument();
    expect(screen.getByRole('main')).toContainElement(screen.getByRole('alert'));

    await userEvent.click(screen.getByRole('button', { name: 'Try again' }));
    expect(await screen.findByRole('heading', { name: 'Pricing' })).toBeInTheDocument();
    expect(load).toHaveBeenCalledTimes(2);
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('keeps the failure shown while the code still cannot be loaded, and clears it on another page', async () => {
    const broken = flakyPage(2, 'Pricing');
    const working = flakyPage(0, 'Security');
    renderInSite(
      [
        ['/pricing', <broken.Page />],
        ['/security', <working.Page />],
      ],
      '/pricing',
    );
    await screen.findByRole('alert');
    await userEvent.click(screen.getByRole('button', { name: 'Try again' }));
    expect(await screen.findByRole('button', { name: 'Try again' })).toBeInTheDocument();
    expect(broken.load).toHaveBeenCalledTimes(2);

    const nav = screen.getByRole('navigation', { name: 'Main' });
    await userEvent.click(within(nav).getByRole('link', { name: 'Security' }));
    expect(await screen.findByRole('heading', { name: 'Security' })).toBeInTheDocument();
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it.each([
    ['a page in the site frame', '/security', true],
    ['a page without the site frame', '/auth/callback', false],
  ])('shows "Try again" for %s of the route table', async (_, path, framed) => {
    render(
      <MemoryRouter initialEntries={[path]}>
        <AppRoutes />
      </MemoryRouter>,
    );
    expect(await screen.findByRole('button', { name: 'Try again' })).toBeInTheDocument();
    expect(screen.queryAllByRole('banner')).toHaveLength(framed ? 1 : 0);
  });
});
