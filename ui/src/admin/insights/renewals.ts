import { subscriptionRate, type AdminClient, type ClientSubscription } from '../api/adminClient';
import { DAY_MS, utcMidnight } from './time';

/** One subscription that has an end date, with the whole days (halves up) until it ends. */
export interface RenewalEntry {
  client: AdminClient;
  subscription: ClientSubscription;
  days: number;
}

export interface RenewalBuckets {
  expired: RenewalEntry[];
  next7: RenewalEntry[];
  next30: RenewalEntry[];
  next90: RenewalEntry[];
  /** Due within the next seven days (today included) without auto-renewal. */
  urgent: RenewalEntry[];
}

/** Every subscription with an end date, soonest first (equal days keep listing order). */
export function renewalEntries(clients: readonly AdminClient[], now: number): RenewalEntry[] {
  const entries: RenewalEntry[] = [];
  for (const client of clients) {
    for (const subscription of client.subscriptions) {
      if (!subscription.end_date) continue;
      const days = Math.round((utcMidnight(subscription.end_date) - now) / DAY_MS) + 0;
      if (!Number.isNaN(days)) entries.push({ client, subscription, days });
    }
  }
  return entries.sort((a, b) => a.days - b.days);
}

export function renewalBuckets(entries: readonly RenewalEntry[]): RenewalBuckets {
  const buckets: RenewalBuckets = { expired: [], next7: [], next30: [], next90: [], urgent: [] };
  for (const entry of entries) {
    const { days } = entry;
    if (days < 0) buckets.expired.push(entry);
    else if (days <= 7) {
      buckets.next7.push(entry);
      if (!entry.subscription.auto_renewal) buckets.urgent.push(entry);
    } else if (days <= 30) buckets.next30.push(entry);
    else if (days <= 90) buckets.next90.push(entry);
  }
  return buckets;
}

/** The urgent renewals: the same set the renewal pipeline lists, so its badge and page agree. */
export const urgentRenewals = (clients: readonly AdminClient[], now: number): RenewalEntry[] =>
  renewalBuckets(renewalEntries(clients, now)).urgent;

/** Annual revenue of a set of entries. */
export const entriesArr = (entries: readonly RenewalEntry[]): number =>
  entries.reduce((sum, { subscription }) => sum + subscriptionRate(subscription) * 12, 0);
