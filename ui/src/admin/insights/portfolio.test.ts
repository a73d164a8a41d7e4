import { describe, expect, it } from 'vitest';
import type { SupportTicket } from '../api';
import { buildPortfolioInsights, scorePortfolio } from './portfolio';
import { client, daysAgo, NOW, subscription } from './testClient';

const ticket = (tenantId: string, status: string): SupportTicket => ({
  id: `${tenantId}-${status}`,
  partyId: 'p',
  tenantId,
  email: 'a@b.example',
  subject: 's',
  message: 'm',
  category: 'general',
  status,
  priority: 'normal',
  createdAt: '',
  updatedAt: '',
});

const names = (rows: { client: { name: string } }[]) => rows.map((row) => row.client.name);
const rates = (...monthlyRates: number[]) =>
  monthlyRates.map((monthlyRate, index) =>
    client({ tenantId: `t${index}`, name: `c${monthlyRate}`, monthlyRate }),
  );

describe('portfolio segments', () => {
  it.each([
    ['five paying clients: index 1', [500, 400, 300, 200, 100], ['c500', 'c400']],
    ['four paying clients: the top one', [100, 400, 300, 200], ['c400']],
    ['ten paying clients: index 2', [10, 20, 30, 40, 50, 60, 70, 80, 90, 100], ['c80', 'c90', 'c100']],
    ['a tie with the threshold client', [500, 400, 400, 100, 50], ['c500', 'c400', 'c400']],
    ['clients without revenue never qualify', [0, 0, 300], ['c300']],
  ])('high value, %s', (_, monthlyRates, expected) => {
    const scored = scorePortfolio(rates(...monthlyRates), [], NOW);
    expect(names(scored.filter((insight) => insight.segments.includes('high-value')))).toEqual(expected);
  });

  // Healthy: 50 + 10 (rate 300) + 12 (3 subs) + 10 (all auto) = 82.
  const healthy = { monthlyRate: 300, subsCount: 3, autoRenewing: 3 };
  it.each([
    ['a healthy deep account of 60 days is a champion', { ...healthy, createdAt: daysAgo(60) }, true],
    ['59 days is too young', { ...healthy, createdAt: daysAgo(59) }, false],
    [
      'two products are not enough',
      { ...healthy, subsCount: 2, autoRenewing: 2, createdAt: daysAgo(90) },
      false,
    ],
    // 50 + 3 (rate 50) + 12 − 4 (mixed) = 61.
    [
      'a watched account is no champion',
      { ...healthy, monthlyRate: 50, autoRenewing: 2, createdAt: daysAgo(90) },
      false,
    ],
  ])('%s', (_, overrides, champion) => {
    const [insight] = scorePortfolio([client(overrides)], [], NOW);
    expect(insight.segments.includes('champion')).toBe(champion);
  });

  it.each([
    ['30 days old with a subscription', { subsCount: 1, createdAt: daysAgo(30) }, true],
    ['31 days old', { subsCount: 1, createdAt: daysAgo(31) }, false],
    ['new without subscriptions', { subsCount: 0, createdAt: daysAgo(3) }, false],
  ])('growing: %s', (_, overrides, growing) => {
    const [insight] = scorePortfolio([client(overrides)], [], NOW);
    expect(insight.segments.includes('growing')).toBe(growing);
  });

  it('orders champion, high value, the client’s own segments, then growing', () => {
    const [champion, newcomer, lapsed] = scorePortfolio(
      [
        client({
          name: 'champion',
          monthlyRate: 900,
          subsCount: 3,
          autoRenewing: 3,
          createdAt: daysAgo(400),
        }),
        client({ name: 'newcomer', monthlyRate: 900, subsCount: 1, autoRenewing: 1, createdAt: daysAgo(2) }),
        client({
          name: 'lapsed',
          monthlyRate: 900,
          subsCount: 1,
          autoRenewing: 0,
          nextRenewal: '2026-06-01',
        }),
      ],
      [],
      NOW,
    );
    expect(champion.segments).toEqual(['champion', 'high-value']);
    expect(newcomer.segments).toEqual(['high-value', 'new', 'growing']);
    expect(lapsed.segments).toEqual(['high-value', 'at-risk']);
  });
});

describe('open tickets for scoring', () => {
  const tickets = [
    ticket('a', 'open'),
    ticket('a', 'acknowledged'),
    ticket('a', 'resolved'),
    ticket('a', 'closed'),
    ticket('a', 'escalated'),
    ticket('c', 'closed'),
  ];
  it.each([
    ['counts the listing’s open work over the client’s own count', 'a', 0, 2],
    ['keeps the client’s own count when the listing has none open', 'c', 4, 4],
    ['gives 0 when neither has any', 'd', 0, 0],
  ])('%s', (_, tenantId, openTickets, expected) => {
    const [insight] = scorePortfolio([client({ tenantId, openTickets })], tickets, NOW);
    expect(insight.openTickets).toBe(expected);
  });
});

describe('portfolio totals', () => {
  const clients = [
    client({
      tenantId: 'a',
      monthlyRate: 600,
      subsCount: 3,
      autoRenewing: 3,
      createdAt: daysAgo(400),
      country: 'Germany',
    }),
    client({
      tenantId: 'b',
      monthlyRate: 300,
      subsCount: 2,
      autoRenewing: 0,
      createdAt: daysAgo(30),
      country: '',
    }),
    client({
      tenantId: 'c',
      monthlyRate: 100,
      subsCount: 1,
      autoRenewing: 1,
      createdAt: daysAgo(31),
      country: 'Germany',
    }),
    client({ tenantId: 'd', monthlyRate: 0, subsCount: 0, createdAt: daysAgo(5), country: 'India' }),
  ];

  it('adds revenue, customers and adoption', () => {
    expect(buildPortfolioInsights(clients, [], NOW)).toMatchObject({
      mrr: 1000,
      arr: 12_000,
      arpa: 1000 / 3,
      payingCustomers: 3,
      totalCustomers: 4,
      newCustomers30d: 2,
      newMRR30d: 300,
      attachRate: 2,
      autoRenewRatio: 4 / 6,
      multiProductRatio: 2 / 3,
      byCountry: [
        { country: 'Germany', mrr: 700, customers: 2 },
        { country: 'Unknown', mrr: 300, customers: 1 },
        { country: 'India', mrr: 0, customers: 1 },
      ],
    });
  });

  it('gives zero ratios, no high value and calls by outreach alone without paying clients', () => {
    const free = [
      client({ name: 'quiet', monthlyRate: 0, subsCount: 1, autoRenewing: 1 }),
      client({ name: 'none', monthlyRate: 0, subsCount: 0 }),
      client({ name: 'loud', monthlyRate: 0, subsCount: 1, autoRenewing: 0, openTickets: 2 }),
    ];
    const insights = buildPortfolioInsights(free, [], NOW);
    expect(insights).toMatchObject({
      mrr: 0,
      arpa: 0,
      attachRate: 0,
      multiProductRatio: 0,
      autoRenewRatio: 0.5,
    });
    expect(scorePortfolio(free, [], NOW).some((insight) => insight.segments.includes('high-value'))).toBe(
      false,
    );
    expect(names(insights.todaysCalls)).toEqual(['loud', 'quiet']);
  });

  it('is all zero for an empty portfolio', () => {
    const insights = buildPortfolioInsights([], undefined, NOW);
    expect(insights).toMatchObject({
      mrr: 0,
      arr: 0,
      arpa: 0,
      payingCustomers: 0,
      totalCustomers: 0,
      attachRate: 0,
    });
    expect(insights.cohorts.every((month) => month.signups === 0)).toBe(true);
    expect([insights.byPlan, insights.byProduct, insights.byCountry, insights.todaysCalls]).toEqual([
      [],
      [],
      [],
      [],
    ]);
  });

  it('counts at-risk accounts and champions', () => {
    const insights = buildPortfolioInsights(
      [
        client({ monthlyRate: 900, subsCount: 3, autoRenewing: 3, createdAt: daysAgo(400) }),
        client({ monthlyRate: 80, subsCount: 2, autoRenewing: 0, nextRenewal: '2026-07-01' }),
      ],
      [],
      NOW,
    );
    expect(insights).toMatchObject({ atRiskCount: 1, championsCount: 1 });
  });
});

describe('revenue breakdowns', () => {
  it('groups subscriptions by plan and product with distinct customers, highest revenue first', () => {
    const insights = buildPortfolioInsights(
      [
        client({
          tenantId: 'a',
          subscriptions: [
            subscription({ plan_id: 'team', product_id: 'x', monthly_rate: 100 }),
            subscription({ plan_id: 'team', product_id: 'y', monthly_rate: 50 }),
          ],
        }),
        client({
          tenantId: 'b',
          subscriptions: [
            subscription({ plan_id: 'enterprise', product_id: 'x', monthly_rate: 400 }),
            subscription({ plan_id: 'team', product_id: 'y', monthly_rate: 25 }),
          ],
        }),
      ],
      [],
      NOW,
    );
    expect(insights.byPlan).toEqual([
      { planId: 'enterprise', mrr: 400, customers: 1 },
      { planId: 'team', mrr: 175, customers: 2 },
    ]);
    expect(insights.byProduct).toEqual([
      { productId: 'x', mrr: 500, subscribers: 2 },
      { productId: 'y', mrr: 75, subscribers: 2 },
    ]);
  });
});

describe('cohorts', () => {
  it('keys the current month and the eleven before it, and ignores older sign-ups', () => {
    const insights = buildPortfolioInsights(
      [
        client({ createdAt: '2026-07-02T10:00:00Z', monthlyRate: 100 }),
        client({ createdAt: '2026-07-10', monthlyRate: 50 }),
        client({ createdAt: '2025-08-31T12:00:00Z', monthlyRate: 70 }),
        client({ createdAt: '2025-07-20T12:00:00Z', monthlyRate: 999 }),
        client({ createdAt: '', monthlyRate: 999 }),
      ],
      [],
      NOW,
    );
    expect(insights.cohorts.map((cohort) => cohort.month)).toEqual([
      '2025-08',
      '2025-09',
      '2025-10',
      '2025-11',
      '2025-12',
      '2026-01',
      '2026-02',
      '2026-03',
      '2026-04',
      '2026-05',
      '2026-06',
      '2026-07',
    ]);
    expect(insights.cohorts[0]).toEqual({ month: '2025-08', signups: 1, mrr: 70 });
    expect(insights.cohorts[11]).toEqual({ month: '2026-07', signups: 2, mrr: 150 });
    expect(insights.cohorts.reduce((sum, cohort) => sum + cohort.signups, 0)).toBe(3);
  });
});

describe('today’s calls', () => {
  it('ranks clients with subscriptions by outreach × revenue, keeps ties in order and stops at ten', () => {
    const clients = [
      client({ name: 'none', subsCount: 0, monthlyRate: 5000 }),
      ...Array.from({ length: 11 }, (_, index) =>
        client({ name: `n${index}`, subsCount: 1, autoRenewing: 1, monthlyRate: 100 }),
      ),
      client({ name: 'big', subsCount: 1, autoRenewing: 1, monthlyRate: 1000 }),
    ];
    const calls = buildPortfolioInsights(clients, [], NOW).todaysCalls;
    expect(names(calls)).toEqual(['big', 'n0', 'n1', 'n2', 'n3', 'n4', 'n5', 'n6', 'n7', 'n8']);
    expect(calls[0].segments).toContain('high-value');
  });
});
