import { useQuery } from '@tanstack/react-query';
import { useEffect } from 'react';
import { fetchGrants, subscribeGrantsCache, type Grant } from '../../commerce/grants';
import { dashboardKeys, type GrantsQueryName } from './queryKeys';

/**
 * The organisation's grants under one of the dashboard's grant keys, refetched whenever a page
 * announces a change of the local grants cache.
 */
export function useDashboardGrants(
  name: GrantsQueryName,
  partyId: string,
): { grants: Grant[]; refetch(): void } {
  const { data, refetch } = useQuery({
    queryKey: dashboardKeys.grants(name, partyId),
    queryFn: () => fetchGrants(partyId),
  });
  useEffect(() => subscribeGrantsCache(() => void refetch()), [refetch]);
  return { grants: data ?? [], refetch: () => void refetch() };
}
