import type { AdminClient } from '../api';
import { DAY_MS, utcMidnight } from './time';
import type { ClientInsight, HealthStatus, Segment } from './types';

/**
 * Whole days since creation, never below 0; 0 without a creation date (such a client counts as
 * new). An unreadable date gives NaN, so that every comparison with it is false.
 */
export function tenureDays(createdAt: string, now: number): number {
  if (createdAt === '') return 0;
  return Math.max(0, Math.floor((now - Date.parse(createdAt)) / DAY_MS));
}

/** Whole days (halves up) from now to midnight UTC of the next renewal; undefined without one. */
export function daysToRenewal(client: AdminClient, now: number): number | undefined {
  if (!client.nextRenewal) return undefined;
  // "+ 0" turns the -0 of a renewal due this morning into a plain 0.
  const days = Math.round((utcMidnight(client.nextRenewal) - now) / DAY_MS) + 0;
  return Number.isNaN(days) ? undefined : days;
}

/** How urgently the operator should call: revenue weight, renewal proximity, manual renewals, tickets. */
export function outreachScore(client: AdminClient, days: number | undefined): number {
  const { monthlyRate: rate, subsCount: subs, autoRenewing: auto } = client;
  let score = Math.min(50, 16 * Math.log10(Math.max(1, rate)));
  if (days !== undefined) {
    if (days < 0) score += 40;
    else if (days <= 7) score += 35;
    else if (days <= 30) score += 18;
    if (subs > 0 && auto < subs && days <= 14) score += 12;
  }
  // The client's own count, not the one derived from the ticket listing.
  score += Math.min(20, 7 * client.openTickets);
  return Math.round(Math.min(100, score));
}

export function statusFor(score: number): HealthStatus {
  if (score >= 70) return 'healthy';
  if (score >= 40) return 'watch';
  return 'at-risk';
}

/** The client's health score with its signals, and the segments a client earns on its own. */
export function scoreClient(client: AdminClient, openTickets: number, now: number): ClientInsight {
  const { monthlyRate: rate, subsCount: subs, autoRenewing: auto, seats } = client;
  const signals: string[] = [];
  let score = 50;
  const add = (points: number, signal?: string) => {
    score += points;
    if (signal) signals.push(signal);
  };

  if (rate >= 1000) add(18, 'Six-figure ARR account');
  else if (rate >= 300) add(10, 'High-value account');
  else if (rate >= 50) add(3);
  else if (rate === 0) add(-5, 'No paid subscriptions yet');

  if (subs >= 3) add(12, `${subs} products — deep adoption`);
  else if (subs === 2) add(5, 'Multi-product customer');
  else if (subs === 1) add(1);

  if (seats >= 100) add(8, '100+ seats');
  else if (seats >= 25) add(4);

  if (subs > 0) {
    if (auto === subs) add(10, 'All subscriptions on auto-renew');
    else if (auto === 0) add(-12, 'Auto-renew OFF on every subscription');
    else if (auto < subs) add(-4, 'Mixed auto-renew status');
  }

  const tenure = tenureDays(client.createdAt, now);
  if (tenure >= 365) add(6, 'On the platform >1 year');
  else if (tenure <= 30) add(0, 'New customer (≤30d)');

  if (openTickets >= 3) add(-18, `${openTickets} open tickets`);
  else if (openTickets >= 1) add(-8, `${openTickets} open ticket${openTickets === 2 ? 's' : ''}`);

  const days = daysToRenewal(client, now);
  if (days !== undefined) {
    if (days < 0) add(-25, `Subscription EXPIRED ${-days}d ago`);
    else if (days <= 7) {
      if (subs > 0 && auto === 0) add(-22, `Renewal in ${days}d — manual`);
      else add(-4, `Renewal in ${days}d`);
    } else if (days <= 30 && auto < subs) add(0, `Renewal in ${days}d — mixed renew status`);
  }

  const healthScore = Math.min(100, Math.max(0, score));
  const status = statusFor(healthScore);
  const segments: Segment[] = [];
  if (status === 'at-risk') segments.push('at-risk');
  if (tenure <= 30) segments.push('new');
  if (rate === 0 && subs === 0) segments.push('dormant');

  return {
    client,
    healthScore,
    status,
    segments,
    mrr: rate,
    arr: rate * 12,
    daysToNextRenewal: days,
    outreachScore: outreachScore(client, days),
    signals,
    openTickets,
  };
}
