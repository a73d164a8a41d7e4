import { queryOptions, useQuery } from '@tanstack/react-query';
import { sellableCatalogue } from './catalogue';
import { fetchCatalogue } from './fetchCatalogue';

/** The built-in list shows at once and counts as fresh; the service is asked once it turns stale. */
export const catalogueQueryOptions = queryOptions({
  queryKey: ['catalog'],
  queryFn: fetchCatalogue,
  initialData: sellableCatalogue,
});

/** The products browser's list, through the shared query cache. */
export function useCatalogue() {
  return useQuery(catalogueQueryOptions).data;
}
