import { queryOptions, useMutation, useQuery, useQueryClient } from '@tanstack/react-query';
import { useEffect } from 'react';
import { subscribeGrantsCache } from '../grantsCache';
import { fetchGrants } from './fetchGrants';
import { setAutoRenewal } from './setAutoRenewal';

/** Every grants query starts with this key; a party's grants add the party id. */
export const grantsQueryKeys = {
  all: ['grants'] as const,
  party: (partyId: string) => ['grants', partyId] as const,
};

export const grantsQueryOptions = (partyId: string) =>
  queryOptions({ queryKey: grantsQueryKeys.party(partyId), queryFn: () => fetchGrants(partyId) });

/** The party's grants through the query cache, fetched again whenever the grants cache changes. */
export function useGrants(partyId: string) {
  const queryClient = useQueryClient();
  useEffect(
    () => subscribeGrantsCache(() => void queryClient.invalidateQueries({ queryKey: grantsQueryKeys.all })),
    [queryClient],
  );
  return useQuery(grantsQueryOptions(partyId));
}

export interface AutoRenewalChange {
  grantId: string;
  enabled: boolean;
}

/** Changes one grant's auto-renewal; the grants are read again afterwards, whatever the outcome. */
export function useSetAutoRenewal() {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: ({ grantId, enabled }: AutoRenewalChange) => setAutoRenewal(grantId, enabled),
    onSettled: () => queryClient.invalidateQueries({ queryKey: grantsQueryKeys.all }),
  });
}
