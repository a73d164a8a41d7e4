import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { fireEvent, render, screen } from '@testing-library/react';
import type { ReactNode } from 'react';
import { MemoryRouter, Route, Routes } from 'react-router';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { bundleMembers } from '../catalog';
import ProductPage from './ProductPage';
import ProductsBrowser from './ProductsBrowser';

const renderAt = (path: string, element: ReactNode, route: string) =>
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { staleTime: Infinity } } })}>
      <MemoryRouter initialEntries={[path]}>
        <Routes>
          <Route path={route} element={element} />
        </Routes>
      </MemoryRouter>
    </QueryClientProvider>,
  );

describe('ProductsBrowser', () => {
  it('embedded in the dashboard: compact heading, its own links, no hover panels', () => {
    renderAt(
      '/dashboard/catalogue?suite=Workspace',
      <ProductsBrowser productBasePath="/dashboard/catalogue" embedded />,
      '/dashboard/catalogue',
    );
    expect(screen.getByRole('heading', { name: 'Add another product' })).toBeInTheDocument();
    expect(
      screen.getByText('13 bundles · 14 vertical solutions · Platform Core included'),
    ).toBeInTheDocument();
    expect(screen.queryByText('27 matching')).not.toBeInTheDocument();
    expect(screen.getByRole('link', { name: 'ZorvMail' })).toHaveAttribute(
      'href',
      '/dashboard/catalogue/zorvmail',
    );
    expect(document.querySelector('.product-tooltip')).toBeNull();
  });

  it('public: headline counts and a hover panel of five highlights per product', () => {
    renderAt('/products?suite=Workspace', <ProductsBrowser />, '/products');
    expect(
      screen.getByRole('heading', { name: '13 family bundles. 14 vertical solutions.' }),
    ).toBeInTheDocument();
    expect(screen.getByText('3 matching')).toBeInTheDocument();
    const card = screen.getByRole('link', { name: 'ZorvMail' });
    expect(card).toHaveAccessibleDescription(/^Why teams choose ZorvMail/);
    const tip = document.getElementById(card.getAttribute('aria-describedby')!)!;
    expect(tip.querySelectorAll('li')).toHaveLength(5);
  });
});

describe('ProductPage', () => {
  // jsdom draws nothing, so it has no scrolling to do.
  beforeEach(() => {
    vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
  });

  it.each([
    ['an unknown id', 'no-such-product'],
    ['a platform core service, which is never sold', 'zorvvault'],
  ])('shows "Product not found" for %s', (_case, productId) => {
    renderAt(`/products/${productId}`, <ProductPage />, '/products/:productId');
    expect(screen.getByRole('heading', { name: 'Product not found' })).toBeInTheDocument();
    expect(screen.getByText(productId, { selector: 'code' })).toBeInTheDocument();
    expect(screen.getByRole('link', { name: '← Back to catalogue' })).toHaveAttribute('href', '/products');
  });

  it('gives members without curated lines generated ones, policy gates carrying their details', () => {
    renderAt('/dashboard/catalogue/bundle.crm', <ProductPage />, '/dashboard/catalogue/:productId');
    expect(screen.getByRole('link', { name: 'All products' })).toHaveAttribute(
      'href',
      '/dashboard/catalogue',
    );
    expect(screen.queryByText('Curated')).not.toBeInTheDocument();
    expect(screen.getByText('ZorvSales home:')).toBeInTheDocument();

    fireEvent.click(screen.getByRole('button', { name: /^Admin/ }));
    const [first] = bundleMembers('bundle.crm');
    const details = first.description.split(/[—–]/).slice(1).join(' ').trim();
    const gates = screen.getAllByText('Policy gates:')[0].parentElement!;
    expect(gates).toHaveTextContent(`Policy gates: ${details}`);
  });
});
