import { beforeEach, describe, expect, it, vi } from 'vitest';
import { sealedGet } from '../../services/api/sealedClient';
import { ServiceError } from '../../services/api/serviceError';
import { sellableCatalogue } from './catalogue';
import { fetchCatalogue } from './fetchCatalogue';

vi.mock('../../services/api/sealedClient', () => ({ sealedGet: vi.fn() }));

const published = [{ productId: 'published-only', displayName: 'Published' }];

describe('fetchCatalogue', () => {
  beforeEach(() => {
    vi.mocked(sealedGet).mockReset();
  });

  it('asks the configuration service for its product list', async () => {
    vi.mocked(sealedGet).mockResolvedValue({ products: published });
    await expect(fetchCatalogue()).resolves.toBe(published);
    expect(sealedGet).toHaveBeenCalledWith('/api/dodivezore/api/v1/products');
  });

  it.each([
    ['an empty list', { products: [] }],
    ['no products field', { items: published }],
    ['products that are not a list', { products: { a: 1 } }],
    ['a bare list', published],
    ['no answer', null],
  ])('keeps the built-in list for %s', async (_case, answer) => {
    vi.mocked(sealedGet).mockResolvedValue(answer);
    await expect(fetchCatalogue()).resolves.toBe(sellableCatalogue);
  });

  it.each([
    ['a refused request', new ServiceError('sealed GET failed', 503)],
    ['a network failure', new TypeError('Failed to fetch')],
  ])('keeps the built-in list after %s', async (_case, error) => {
    vi.mocked(sealedGet).mockRejectedValue(error);
    await expect(fetchCatalogue()).resolves.toBe(sellableCatalogue);
  });
});
