import { act, fireEvent, screen } from '@testing-library/react';
import type { ReactElement } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { renderPage } from '../../test/renderPage';
import { bundleMembers } from '../catalog';
import ProductPage from './ProductPage';
import ProductsBrowser from './ProductsBrowser';

const renderAt = (url: string, page: ReactElement, path: string) => renderPage(page, { path, url });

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

  it.each([
    ['all of them', '', 19],
    ['those the search finds', '&q=vault', 1],
  ])('counts the platform core services it lists: %s', (_, query, shown) => {
    renderAt(`/products?suite=Platform%20Core${query}`, <ProductsBrowser />, '/products');
    const services = screen.getByRole('region', { name: /^Platform Core services/ });
    expect(services.querySelectorAll('li')).toHaveLength(shown);
    expect(screen.getByText(`${shown} matching`)).toBeInTheDocument();
    const audience = screen.getByRole('group', { name: 'Filter by audience' });
    expect(audience.querySelector('.chip.active')).toHaveTextContent(`All (${shown})`);
  });
});

describe('ProductPage', () => {
  // jsdom draws nothing, so it has no scrolling to do.
  beforeEach(() => {
    vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
  });

  // The rendered page can be scrolled before its script runs: taking it over must not undo that.
  it('leaves the first page where it is and opens a later product at its top', async () => {
    const { router } = renderAt('/products/bundle.crm', <ProductPage />, '/products/:productId');
    expect(window.scrollTo).not.toHaveBeenCalled();
    await act(() => router.navigate('/products/bundle.hcm'));
    expect(window.scrollTo).toHaveBeenCalledWith(0, 0);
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
