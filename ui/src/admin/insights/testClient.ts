import type { AdminClient, ClientSubscription } from '../api';
import { DAY_MS } from './time';

/** The tests' clock: mid-month and mid-morning, so local and UTC calendars agree on the month. */
export const NOW = Date.UTC(2026, 6, 15, 9, 0, 0);

/** The date `days` days from `NOW`, written year-month-day. */
export const dateIn = (days: number): string => new Date(NOW + days * DAY_MS).toISOString().slice(0, 10);

/** An ISO time `days` days before `NOW`. */
export const daysAgo = (days: number): string => new Date(NOW - days * DAY_MS).toISOString();

/**
 * A client that moves no score: a small paying account, 100 days old, without subscriptions,
 * seats, tickets or renewal date.
 */
export function client(overrides: Partial<AdminClient> = {}): AdminClient {
  return {
    tenantId: 'tenant',
    name: 'Client',
    domain: 'client.example',
    country: 'Germany',
    adminEmail: 'root@client.example',
    adminHandle: 'handle',
    adminPartyId: 'party',
    createdAt: daysAgo(100),
    subsCount: 0,
    seats: 0,
    monthlyRate: 20,
    autoRenewing: 0,
    openTickets: 0,
    subscriptions: [],
    ...overrides,
  };
}

export function subscription(overrides: Partial<ClientSubscription> = {}): ClientSubscription {
  return {
    product_id: 'zorvmail',
    plan_id: 'team',
    subscription_code: 'SUB-0001',
    start_date: '2026-01-01',
    end_date: dateIn(200),
    billing_cycle: 'monthly',
    seats: 10,
    monthly_rate: 100,
    auto_renewal: true,
    ...overrides,
  };
}
