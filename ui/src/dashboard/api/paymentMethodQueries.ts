import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query';
import {
  addPaymentMethod,
  listPaymentMethods,
  removePaymentMethod,
  setDefaultPaymentMethod,
} from './paymentMethods';
import { dashboardKeys } from './queryKeys';

export function usePaymentMethods(partyId: string) {
  return useQuery({
    queryKey: dashboardKeys.paymentMethods(partyId),
    queryFn: () => listPaymentMethods(partyId),
  });
}

export function useAddPaymentMethod() {
  return useMutation({ mutationFn: addPaymentMethod });
}

/**
 * Make-default and remove: the outcome is not shown, the refetched list is. The call counts as
 * running until that refetch is done, so the card's buttons stay disabled until the list is fresh.
 */
function useCardChange(partyId: string, change: (methodId: string) => Promise<boolean>) {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: change,
    onSettled: () => queryClient.refetchQueries({ queryKey: dashboardKeys.paymentMethods(partyId) }),
  });
}

export const useSetDefaultPaymentMethod = (partyId: string) =>
  useCardChange(partyId, setDefaultPaymentMethod);
export const useRemovePaymentMethod = (partyId: string) => useCardChange(partyId, removePaymentMethod);
