import type { WireRecord } from '../../services/api/wireRecord';

/** One subscription of a client, read with its wire names exactly as the billing service sends it. */
export interface ClientSubscription {
  product_id: string;
  plan_id: string;
  subscription_code: string;
  start_date: string;
  /** Year-month-day. */
  end_date: string;
  billing_cycle: string;
  seats: number;
  /** Dollars per month. */
  monthly_rate: number;
  auto_renewal: boolean;
}

/** One customer organisation (tenant) of the admin client listing. */
export interface AdminClient {
  tenantId: string;
  name: string;
  domain: string;
  country: string;
  adminEmail: string;
  adminHandle: string;
  adminPartyId: string;
  /** ISO date-time of the organisation's creation, or empty. */
  createdAt: string;
  subsCount: number;
  seats: number;
  /** Monthly recurring revenue in dollars. */
  monthlyRate: number;
  /** The nearest renewal date (year-month-day); absent when the service sends none. */
  nextRenewal?: string;
  autoRenewing: number;
  openTickets: number;
  subscriptions: ClientSubscription[];
}

/** A subscription's monthly rate in dollars, 0 when the service sent none. */
export function subscriptionRate(subscription: ClientSubscription): number {
  const rate = Number(subscription.monthly_rate);
  return Number.isFinite(rate) ? rate : 0;
}

// The listing is read by its snake_case names only: a camelCase key from the service is not a field.
function text(record: WireRecord, name: string): string {
  const value = record[name];
  if (typeof value === 'string') return value;
  return typeof value === 'number' ? String(value) : '';
}

function count(record: WireRecord, name: string): number {
  const value = record[name];
  const number = typeof value === 'string' && value.trim() !== '' ? Number(value) : value;
  return typeof number === 'number' && Number.isFinite(number) ? number : 0;
}

const isRecord = (value: unknown): value is WireRecord =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

export function toAdminClient(element: unknown): AdminClient {
  const record = isRecord(element) ? element : {};
  const nextRenewal = record.next_renewal;
  const subscriptions = Array.isArray(record.subscriptions)
    ? // Elements stay as delivered; only something that is no record at all is left out.
      (record.subscriptions.filter(isRecord) as unknown as ClientSubscription[])
    : [];
  return {
    tenantId: text(record, 'tenant_id'),
    name: text(record, 'name'),
    domain: text(record, 'domain'),
    country: text(record, 'country'),
    adminEmail: text(record, 'admin_email'),
    adminHandle: text(record, 'admin_handle'),
    adminPartyId: text(record, 'admin_party_id'),
    createdAt: text(record, 'created_at'),
    subsCount: count(record, 'subs_count'),
    seats: count(record, 'seats'),
    monthlyRate: count(record, 'monthly_rate'),
    ...(typeof nextRenewal === 'string' ? { nextRenewal } : {}),
    autoRenewing: count(record, 'auto_renewing'),
    openTickets: count(record, 'open_tickets'),
    subscriptions,
  };
}
