import { wireRecord, wireText } from './wireRecord';

/** A customer's support ticket as every ticket listing delivers it. */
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

export function toSupportTicket(element: unknown): SupportTicket {
  const record = wireRecord(element);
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
