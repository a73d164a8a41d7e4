import { describe, expect, it } from 'vitest';
import { fakeService, type Answer } from '../../test/fakeService';
import { sellableCatalogue } from './catalogue';
import { fetchCatalogue } from './fetchCatalogue';

const PRODUCTS = '/api/dodivezore/api/v1/products';
const published = [{ productId: 'published-only', displayName: 'Published' }];

describe('fetchCatalogue', () => {
  it('asks the configuration service for its product list with a sealed read', async () => {
    const service = fakeService().on(PRODUCTS, { products: published });
    await expect(fetchCatalogue()).resolves.toEqual(published);
    expect(service.calls).toMatchObject([{ method: 'GET', path: PRODUCTS }]);
    expect(service.calls[0].headers.get('X-Meridel-EncKey')).toBeTruthy();
  });

  it.each<[string, Answer]>([
    ['an empty list', { products: [] }],
    ['no products field', { items: published }],
    ['products that are not a list', { products: { a: 1 } }],
    ['a bare list', published],
    ['no answer', null],
  ])('keeps the built-in list for %s', async (_case, answer) => {
    fakeService().on(PRODUCTS, answer);
    await expect(fetchCatalogue()).resolves.toBe(sellableCatalogue);
  });

  it.each<[string, Answer]>([
    ['a refused request', new Response('', { status: 503 })],
    [
      'a network failure',
      () => {
        throw new TypeError('Failed to fetch');
      },
    ],
  ])('keeps the built-in list after %s', async (_case, answer) => {
    fakeService().on(PRODUCTS, answer);
    await expect(fetchCatalogue()).resolves.toBe(sellableCatalogue);
  });
});
