import { useQuery } from '@tanstack/react-query';
import { fetchGrants, type Grant } from '../../commerce/grants';
import { dashboardKeys, type GrantsQueryName } from './queryKeys';

/** The organisation's grants under one of the dashboard's grant keys. */
export function useDashboardGrants(
  name: GrantsQueryName,
  partyId: string,
): { grants: Grant[]; refetch(): void } {
  const { data, refetch } = useQuery({
    queryKey: dashboardKeys.grants(name, partyId),
    queryFn: () => fetchGrants(partyId),
  });
  return { grants: data ?? [], refetch: () => void refetch() };
}
