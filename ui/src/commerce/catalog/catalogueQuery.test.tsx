import { QueryClientProvider, type QueryClient } from '@tanstack/react-query';
import { renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { describe, expect, it } from 'vitest';
import { createQueryClient } from '../../app/queryClient';
import { fakeService } from '../../test/fakeService';
import { sellableCatalogue } from './catalogue';
import { catalogueQueryOptions, useCatalogue } from './catalogueQuery';

const PRODUCTS = '/api/dodivezore/api/v1/products';

const published = [{ productId: 'published-only' }];

function renderCatalogue(client: QueryClient) {
  const wrapper = ({ children }: { children: ReactNode }) => (
    <QueryClientProvider client={client}>{children}</QueryClientProvider>
  );
  return renderHook(() => useCatalogue(), { wrapper });
}

describe('useCatalogue', () => {
  it('shows the built-in list at once and leaves the service alone while it is fresh', () => {
    const service = fakeService().on(PRODUCTS, { products: published });
    const { result } = renderCatalogue(createQueryClient());
    expect(result.current).toBe(sellableCatalogue);
    expect(service.calls).toEqual([]);
  });

  it('takes the published list once the cached entry is stale', async () => {
    fakeService().on(PRODUCTS, { products: published });
    const client = createQueryClient();
    client.setQueryData(catalogueQueryOptions.queryKey, sellableCatalogue, {
      updatedAt: Date.now() - 61_000,
    });
    const { result } = renderCatalogue(client);
    await waitFor(() => expect(result.current).toEqual(published));
    expect(client.getQueryData(['catalog'])).toEqual(published);
  });
});
