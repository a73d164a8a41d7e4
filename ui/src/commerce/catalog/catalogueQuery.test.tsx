import { QueryClientProvider, type QueryClient } from '@tanstack/react-query';
import { renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { createQueryClient } from '../../app/queryClient';
import { sealedGet } from '../../services/api/sealedClient';
import { sellableCatalogue } from './catalogue';
import { catalogueQueryOptions, useCatalogue } from './catalogueQuery';

vi.mock('../../services/api/sealedClient', () => ({ sealedGet: vi.fn() }));

const published = [{ productId: 'published-only' }];

function renderCatalogue(client: QueryClient) {
  const wrapper = ({ children }: { children: ReactNode }) => (
    <QueryClientProvider client={client}>{children}</QueryClientProvider>
  );
  return renderHook(() => useCatalogue(), { wrapper });
}

describe('useCatalogue', () => {
  it('shows the built-in list at once and leaves the service alone while it is fresh', () => {
    vi.mocked(sealedGet).mockResolvedValue({ products: published });
    const { result } = renderCatalogue(createQueryClient());
    expect(result.current).toBe(sellableCatalogue);
    expect(sealedGet).not.toHaveBeenCalled();
  });

  it('takes the published list once the cached entry is stale', async () => {
    vi.mocked(sealedGet).mockResolvedValue({ products: published });
    const client = createQueryClient();
    client.setQueryData(catalogueQueryOptions.queryKey, sellableCatalogue, {
      updatedAt: Date.now() - 61_000,
    });
    const { result } = renderCatalogue(client);
    await waitFor(() => expect(result.current).toEqual(published));
    expect(client.getQueryData(['catalog'])).toEqual(published);
  });
});
