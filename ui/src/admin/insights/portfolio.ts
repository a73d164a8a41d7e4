import { subscriptionRate, type AdminClient, type ClientSubscription } from '../api/adminClient';
import type { SupportTicket } from '../../services/api/supportTicket';
import { scoreClient, tenureDays } from './scoring';
import { openTicketCounts, ticketCountFor } from './tickets';
import type { ClientInsight, CohortMonth, PortfolioInsights } from './types';

const byMrrDescending = <T extends { mrr: number }>(rows: T[]): T[] => rows.sort((a, b) => b.mrr - a.mrr);

/**
 * Every client scored in listing order, with the segments only the whole portfolio can give:
 * "champion" and "high-value" in front, "growing" at the end.
 */
export function scorePortfolio(
  clients: readonly AdminClient[],
  tickets: readonly SupportTicket[],
  now: number,
): ClientInsight[] {
  const counts = openTicketCounts(tickets);
  const insights = clients.map((client) =>
    scoreClient(client, ticketCountFor(counts, client.tenantId, client.openTickets), now),
  );

  // The top fifth of paying clients by revenue; ties with the threshold client qualify too.
  const paying = byMrrDescending(insights.filter((insight) => insight.mrr > 0));
  const threshold = paying.length === 0 ? 0 : paying[Math.floor(0.2 * paying.length)].mrr;

  for (const insight of insights) {
    const { segments, client, mrr } = insight;
    const tenure = tenureDays(client.createdAt, now);
    if (mrr > 0 && threshold > 0 && mrr >= threshold) segments.unshift('high-value');
    if (
      client.subsCount >= 3 &&
      insight.healthScore >= 70 &&
      tenure >= 60 &&
      !segments.includes('champion')
    ) {
      segments.unshift('champion');
    }
    if (tenure <= 30 && client.subsCount >= 1 && !segments.includes('growing')) segments.push('growing');
  }
  return insights;
}

function groupSubscriptions(
  clients: readonly AdminClient[],
  keyOf: (subscription: ClientSubscription) => string,
): { key: string; mrr: number; tenants: number }[] {
  const groups = new Map<string, { mrr: number; tenants: Set<string> }>();
  for (const client of clients) {
    for (const subscription of client.subscriptions) {
      const key = keyOf(subscription);
      let group = groups.get(key);
      if (!group) groups.set(key, (group = { mrr: 0, tenants: new Set() }));
      group.mrr += subscriptionRate(subscription);
      group.tenants.add(client.tenantId);
    }
  }
  return byMrrDescending([...groups].map(([key, { mrr, tenants }]) => ({ key, mrr, tenants: tenants.size })));
}

/** The current month and the eleven before it, oldest first, in the local calendar. */
function cohortMonths(now: number): CohortMonth[] {
  const today = new Date(now);
  return Array.from({ length: 12 }, (_, index) => {
    const month = new Date(today.getFullYear(), today.getMonth() - 11 + index, 1);
    const key = `${String(month.getFullYear()).padStart(4, '0')}-${String(month.getMonth() + 1).padStart(2, '0')}`;
    return { month: key, signups: 0, mrr: 0 };
  });
}

/** Totals, ratios and breakdowns of clients that are already scored (see `scorePortfolio`). */
export function summarisePortfolio(insights: readonly ClientInsight[], now: number): PortfolioInsights {
  const clients = insights.map((insight) => insight.client);
  let mrr = 0;
  let payingCustomers = 0;
  let newCustomers30d = 0;
  let newMRR30d = 0;
  let atRiskCount = 0;
  let championsCount = 0;
  let subscriptions = 0;
  let autoRenewing = 0;
  let multiProduct = 0;
  const countries = new Map<string, { mrr: number; customers: number }>();
  const cohorts = cohortMonths(now);
  const cohortIndex = new Map(cohorts.map((cohort) => [cohort.month, cohort]));

  for (const insight of insights) {
    const { client } = insight;
    mrr += insight.mrr;
    if (insight.mrr > 0) payingCustomers += 1;
    if (tenureDays(client.createdAt, now) <= 30) {
      newCustomers30d += 1;
      newMRR30d += insight.mrr;
    }
    if (insight.status === 'at-risk') atRiskCount += 1;
    if (insight.segments.includes('champion')) championsCount += 1;
    subscriptions += client.subsCount;
    autoRenewing += client.autoRenewing;
    if (client.subsCount >= 2) multiProduct += 1;

    const country = client.country || 'Unknown';
    const entry = countries.get(country) ?? { mrr: 0, customers: 0 };
    entry.mrr += insight.mrr;
    entry.customers += 1;
    countries.set(country, entry);

    const cohort = client.createdAt ? cohortIndex.get(client.createdAt.slice(0, 7)) : undefined;
    if (cohort) {
      cohort.signups += 1;
      cohort.mrr += insight.mrr;
    }
  }

  const perPaying = (amount: number) => (payingCustomers === 0 ? 0 : amount / payingCustomers);
  const weight = (insight: ClientInsight) => insight.outreachScore * Math.max(1, insight.mrr);

  return {
    mrr,
    arr: mrr * 12,
    arpa: perPaying(mrr),
    payingCustomers,
    totalCustomers: insights.length,
    newCustomers30d,
    newMRR30d,
    atRiskCount,
    championsCount,
    attachRate: perPaying(subscriptions),
    autoRenewRatio: subscriptions === 0 ? 0 : autoRenewing / subscriptions,
    multiProductRatio: perPaying(multiProduct),
    byPlan: groupSubscriptions(clients, (subscription) => subscription.plan_id).map(
      ({ key, mrr, tenants }) => ({
        planId: key,
        mrr,
        customers: tenants,
      }),
    ),
    byProduct: groupSubscriptions(clients, (subscription) => subscription.product_id).map(
      ({ key, mrr, tenants }) => ({ productId: key, mrr, subscribers: tenants }),
    ),
    byCountry: byMrrDescending([...countries].map(([country, entry]) => ({ country, ...entry }))),
    cohorts,
    todaysCalls: insights
      .filter((insight) => insight.client.subsCount > 0)
      .sort((a, b) => weight(b) - weight(a))
      .slice(0, 10),
  };
}

/** The portfolio rollup of the two admin listings at the time `now`. */
export function buildPortfolioInsights(
  clients: readonly AdminClient[],
  tickets: readonly SupportTicket[] = [],
  now: number,
): PortfolioInsights {
  return summarisePortfolio(scorePortfolio(clients, tickets, now), now);
}
