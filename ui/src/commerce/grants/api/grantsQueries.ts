import { useMutation, useQueryClient } from '@tanstack/react-query';
import { setAutoRenewal } from './setAutoRenewal';

/** Every grants query starts with this key; a party's grants add the party id. */
export const grantsQueryKeys = {
  all: ['grants'] as const,
  party: (partyId: string) => ['grants', partyId] as const,
};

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
