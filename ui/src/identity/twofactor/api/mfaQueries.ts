import { useMutation, useQuery } from '@tanstack/react-query';
import { mfaDisable, mfaSetup, mfaVerify } from './mfa';

export const mfaStateKey = (partyId: string) => ['me-mfa-state', partyId] as const;

/** Whether the factor is on; read through the setup call, which is the service's only view of it. */
export function useMfaState(partyId: string) {
  return useQuery({
    queryKey: mfaStateKey(partyId),
    queryFn: async () => {
      const { enrolled, error } = await mfaSetup(partyId);
      return { enrolled, error };
    },
    staleTime: 60_000,
  });
}

export const useMfaSetup = () => useMutation({ mutationFn: mfaSetup });

export const useMfaVerify = () =>
  useMutation({
    mutationFn: ({ partyId, secret, code }: { partyId: string; secret: string; code: string }) =>
      mfaVerify(partyId, secret, code),
  });

export const useMfaDisable = () => useMutation({ mutationFn: mfaDisable });
