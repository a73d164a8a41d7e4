import type { SupportTicket } from '../api';

/** Work still to do: the operator has not resolved or closed the ticket. */
export const isOpenWork = (status: string): boolean => status === 'open' || status === 'acknowledged';
export const isDone = (status: string): boolean => status === 'resolved' || status === 'closed';

/** Open-work tickets per tenant id. */
export function openTicketCounts(tickets: readonly SupportTicket[]): Map<string, number> {
  const counts = new Map<string, number>();
  for (const ticket of tickets) {
    if (isOpenWork(ticket.status)) counts.set(ticket.tenantId, (counts.get(ticket.tenantId) ?? 0) + 1);
  }
  return counts;
}

/** The count a client is scored with: the ticket listing's when it has any, else the client's own. */
export function ticketCountFor(counts: ReadonlyMap<string, number>, tenantId: string, own: number): number {
  return counts.get(tenantId) || own || 0;
}
