import { describe, expect, it } from 'vitest';
import { findProduct } from '../../commerce/catalog';
import { featuredKeys, featuredProducts } from './featuredProducts';

describe('featuredProducts', () => {
  const featured = featuredProducts();

  it('shows every featured key, in order', () => {
    expect(featured.map(({ product }) => product.icon)).toEqual(featuredKeys);
  });

  it('links sellable products to their page and platform services to their list', () => {
    for (const { product, href } of featured) {
      if (findProduct(product.productId)) {
        expect(href).toBe(`/products/${product.productId}`);
      } else {
        const url = new URL(href, 'https://portal.test');
        expect(url.pathname).toBe('/products');
        expect(url.searchParams.get('suite')).toBe('Platform Core');
        expect(url.searchParams.get('q')).toBe(product.displayName);
      }
    }
    expect(featured.find(({ product }) => product.icon === 'zorvMail')?.href).toMatch(
      /^\/products\/[a-z0-9-]+$/,
    );
  });

  it('leaves out keys that draw no product', () => {
    expect(featuredProducts(['zorvMail', 'noSuchKey']).map(({ product }) => product.icon)).toEqual([
      'zorvMail',
    ]);
  });
});
