import type { AdminClient, SupportTicket } from '../api';
import { isDone, isOpenWork } from '../insights';

export interface TicketQueue {
  /** Open work, the ticket that puts the most revenue at risk first (ties keep listing order). */
  open: SupportTicket[];
  done: SupportTicket[];
  /** Annual revenue of the clients behind the open tickets, counted once per ticket. */
  revenueAtRisk: number;
  grievances: number;
  clientOf: (ticket: SupportTicket) => AdminClient | undefined;
}

export function ticketQueue(tickets: readonly SupportTicket[], clients: readonly AdminClient[]): TicketQueue {
  const byTenant = new Map(clients.map((client) => [client.tenantId, client]));
  const clientOf = (ticket: SupportTicket) => byTenant.get(ticket.tenantId);
  const atRisk = (ticket: SupportTicket) => (clientOf(ticket)?.monthlyRate ?? 0) * 12;
  const open = tickets.filter((ticket) => isOpenWork(ticket.status)).sort((a, b) => atRisk(b) - atRisk(a));
  return {
    open,
    done: tickets.filter((ticket) => isDone(ticket.status)),
    revenueAtRisk: open.reduce((sum, ticket) => sum + atRisk(ticket), 0),
    grievances: open.filter((ticket) => ticket.category === 'grievance').length,
    clientOf,
  };
}
