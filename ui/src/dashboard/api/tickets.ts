import { sealedGet, sealedPost } from '../../services/api/sealedClient';
import { billingPath } from '../../services/api/servicePaths';
import { wireError, wireField, wireRecord, wireText } from '../../services/api/wireRecord';

export interface SupportTicket {
  id: string;
  partyId: string;
  tenantId: string;
  email: string;
  subject: string;
  message: string;
  category: string;
  status: string;
  priority: string;
  createdAt: string;
  updatedAt: string;
}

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

export function mapTicket(wire: unknown): SupportTicket {
  const record = wireRecord(wire);
  return {
    id: wireText(record, 'id') ?? wireText(record, 'ID') ?? '',
    partyId: wireText(record, 'party_id') ?? '',
    tenantId: wireText(record, 'tenant_id') ?? '',
    email: wireText(record, 'email') ?? '',
    subject: wireText(record, 'subject') ?? '',
    message: wireText(record, 'message') ?? '',
    category: wireText(record, 'category') || 'general',
    status: wireText(record, 'status') || 'open',
    priority: wireText(record, 'priority') || 'normal',
    createdAt: wireText(record, 'created_at') ?? '',
    updatedAt: wireText(record, 'updated_at') ?? '',
  };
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
    if (wireError(answer) || typeof created !== 'object' || created === null) return null;
    return mapTicket(created);
  } catch {
    return null;
  }
}

/** The tickets the party opened, in service order; an empty list on any failure. */
export async function listMyTickets(partyId: string): Promise<SupportTicket[]> {
  try {
    const answer = wireRecord(await sealedGet(billingPath`support/tickets?party_id=${partyId}`));
    const tickets = wireField(answer, 'tickets');
    return Array.isArray(tickets) ? tickets.map(mapTicket) : [];
  } catch {
    return [];
  }
}
