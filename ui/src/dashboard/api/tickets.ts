import { sealedGet, sealedPost } from '../../services/api/sealedClient';
import { billingPath } from '../../services/api/servicePaths';
import { toSupportTicket, type SupportTicket } from '../../services/api/supportTicket';
import { wireField, wireRecord } from '../../services/api/wireRecord';

export const ticketCategories = [
  { value: 'general', label: 'General question' },
  { value: 'billing', label: 'Billing or subscription' },
  { value: 'technical', label: 'Technical issue' },
  { value: 'grievance', label: 'Complaint / grievance' },
] as const;

export const ticketPriorities = [
  { value: 'low', label: 'Low' },
  { value: 'normal', label: 'Normal' },
  { value: 'high', label: 'High' },
  { value: 'urgent', label: 'Urgent' },
] as const;

export interface NewTicket {
  partyId: string;
  tenantId: string;
  email: string;
  subject: string;
  category: string;
  message: string;
  priority?: string;
}

/** Opens a ticket; null when the service refuses it or cannot be reached. */
export async function createTicket(ticket: NewTicket): Promise<SupportTicket | null> {
  try {
    const answer = wireRecord(
      await sealedPost(billingPath`support/tickets`, {
        party_id: ticket.partyId,
        tenant_id: ticket.tenantId,
        email: ticket.email,
        subject: ticket.subject,
        category: ticket.category,
        message: ticket.message,
        priority: ticket.priority || 'normal',
      }),
    );
    const created = wireField(answer, 'ticket');
    if (typeof created !== 'object' || created === null) return null;
    return toSupportTicket(created);
  } catch {
    return null;
  }
}

/** The tickets the party opened, in service order; an empty list on any failure. */
export async function listMyTickets(partyId: string): Promise<SupportTicket[]> {
  try {
    const answer = wireRecord(await sealedGet(billingPath`support/tickets?party_id=${partyId}`));
    const tickets = wireField(answer, 'tickets');
    return Array.isArray(tickets) ? tickets.map(toSupportTicket) : [];
  } catch {
    return [];
  }
}
