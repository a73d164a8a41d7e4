import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query';
import { dashboardKeys } from './queryKeys';
import { createTicket, listMyTickets } from './tickets';

export function useMyTickets(partyId: string) {
  return useQuery({ queryKey: dashboardKeys.myTickets(partyId), queryFn: () => listMyTickets(partyId) });
}

export function useCreateTicket(partyId: string) {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: createTicket,
    onSuccess: (ticket) => {
      if (ticket) void queryClient.refetchQueries({ queryKey: dashboardKeys.myTickets(partyId) });
    },
  });
}
