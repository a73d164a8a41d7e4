import { describe, expect, it } from 'vitest';
import { daysToRenewal, outreachScore, scoreClient, statusFor, tenureDays } from './scoring';
import { client, dateIn, daysAgo, NOW } from './testClient';
import { DAY_MS } from './time';

const score = (overrides: Parameters<typeof client>[0], tickets = 0) =>
  scoreClient(client(overrides), tickets, NOW);

describe('tenureDays', () => {
  it.each([
    ['created now', new Date(NOW).toISOString(), 0],
    ['created just under a day ago', new Date(NOW - DAY_MS + 1).toISOString(), 0],
    ['created a day ago', daysAgo(1), 1],
    ['created in the future', daysAgo(-5), 0],
    ['a plain date', '2026-07-01', 14],
    ['no creation date', '', 0],
  ])('%s: %i days', (_, createdAt, days) => {
    expect(tenureDays(createdAt, NOW)).toBe(days);
  });

  it('gives no number for an unreadable date', () => {
    expect(tenureDays('last spring', NOW)).toBeNaN();
  });
});

describe('daysToRenewal', () => {
  const noon = Date.UTC(2026, 6, 15, 12);
  it.each([
    ['the same day before noon', '2026-07-15', NOW, 0],
    ['the same day at noon, halves up', '2026-07-15', noon, 0],
    ['yesterday at noon, halves up', '2026-07-14', noon, -1],
    ['a week ahead', '2026-07-22', NOW, 7],
    ['three days past', '2026-07-12', NOW, -3],
  ])('%s', (_, nextRenewal, now, days) => {
    expect(daysToRenewal(client({ nextRenewal }), now)).toBe(days);
  });

  it.each([
    ['absent', undefined],
    ['empty', ''],
    ['unreadable', 'soon'],
  ])('gives none when the date is %s', (_, nextRenewal) => {
    expect(daysToRenewal(client({ nextRenewal }), NOW)).toBeUndefined();
  });
});

describe('health score', () => {
  it('starts every client at 50 with no signal', () => {
    expect(score({})).toMatchObject({ healthScore: 50, status: 'watch', signals: [], segments: [] });
  });

  it.each([
    // Revenue: first matching rule only.
    ['rate 1,000', { monthlyRate: 1000 }, 68, ['Six-figure ARR account']],
    ['rate 999.99', { monthlyRate: 999.99 }, 60, ['High-value account']],
    ['rate 300', { monthlyRate: 300 }, 60, ['High-value account']],
    ['rate 299', { monthlyRate: 299 }, 53, []],
    ['rate 50', { monthlyRate: 50 }, 53, []],
    ['rate 49', { monthlyRate: 49 }, 50, []],
    ['rate 0.5', { monthlyRate: 0.5 }, 50, []],
    ['rate 0', { monthlyRate: 0 }, 45, ['No paid subscriptions yet']],
    // Adoption, with every subscription auto-renewing (+10).
    [
      '3 subscriptions',
      { subsCount: 3, autoRenewing: 3 },
      72,
      ['3 products — deep adoption', 'All subscriptions on auto-renew'],
    ],
    [
      '2 subscriptions',
      { subsCount: 2, autoRenewing: 2 },
      65,
      ['Multi-product customer', 'All subscriptions on auto-renew'],
    ],
    ['1 subscription', { subsCount: 1, autoRenewing: 1 }, 61, ['All subscriptions on auto-renew']],
    // Seats.
    ['100 seats', { seats: 100 }, 58, ['100+ seats']],
    ['99 seats', { seats: 99 }, 54, []],
    ['25 seats', { seats: 25 }, 54, []],
    ['24 seats', { seats: 24 }, 50, []],
    // Auto-renewal, with two subscriptions (+5).
    [
      'auto-renewal off everywhere',
      { subsCount: 2, autoRenewing: 0 },
      43,
      ['Multi-product customer', 'Auto-renew OFF on every subscription'],
    ],
    [
      'mixed auto-renewal',
      { subsCount: 2, autoRenewing: 1 },
      51,
      ['Multi-product customer', 'Mixed auto-renew status'],
    ],
    // Tenure.
    ['365 days on the platform', { createdAt: daysAgo(365) }, 56, ['On the platform >1 year']],
    ['364 days on the platform', { createdAt: daysAgo(364) }, 50, []],
    ['31 days on the platform', { createdAt: daysAgo(31) }, 50, []],
    ['30 days on the platform', { createdAt: daysAgo(30) }, 50, ['New customer (≤30d)']],
    ['no creation date', { createdAt: '' }, 50, ['New customer (≤30d)']],
    ['an unreadable creation date', { createdAt: 'unknown' }, 50, []],
  ] as const)('%s', (_, overrides, healthScore, signals) => {
    expect(score(overrides)).toMatchObject({ healthScore, signals });
  });

  it.each([
    [0, 50, []],
    [1, 42, ['1 open ticket']],
    [2, 42, ['2 open tickets']],
    [3, 32, ['3 open tickets']],
    [7, 32, ['7 open tickets']],
  ])('counts %i open tickets', (tickets, healthScore, signals) => {
    expect(score({}, tickets)).toMatchObject({ healthScore, signals, openTickets: tickets });
  });

  // One subscription without auto-renewal (+1 − 12), then the renewal rule.
  const manual = { subsCount: 1, autoRenewing: 0 };
  const manualSignal = 'Auto-renew OFF on every subscription';
  it.each([
    [
      'expired 3 days ago',
      { ...manual, nextRenewal: dateIn(-3) },
      14,
      [manualSignal, 'Subscription EXPIRED 3d ago'],
    ],
    [
      'due today, manual',
      { ...manual, nextRenewal: dateIn(0) },
      17,
      [manualSignal, 'Renewal in 0d — manual'],
    ],
    [
      'due in 7 days, manual',
      { ...manual, nextRenewal: dateIn(7) },
      17,
      [manualSignal, 'Renewal in 7d — manual'],
    ],
    [
      'due in 8 days, manual',
      { ...manual, nextRenewal: dateIn(8) },
      39,
      [manualSignal, 'Renewal in 8d — mixed renew status'],
    ],
    [
      'due in 7 days, auto-renewing',
      { subsCount: 1, autoRenewing: 1, nextRenewal: dateIn(7) },
      57,
      ['All subscriptions on auto-renew', 'Renewal in 7d'],
    ],
    ['due in 7 days, no subscriptions', { nextRenewal: dateIn(7) }, 46, ['Renewal in 7d']],
    [
      'due in 20 days, mixed',
      { subsCount: 2, autoRenewing: 1, nextRenewal: dateIn(20) },
      51,
      ['Multi-product customer', 'Mixed auto-renew status', 'Renewal in 20d — mixed renew status'],
    ],
    [
      'due in 30 days, mixed',
      { subsCount: 2, autoRenewing: 1, nextRenewal: dateIn(30) },
      51,
      ['Multi-product customer', 'Mixed auto-renew status', 'Renewal in 30d — mixed renew status'],
    ],
    [
      'due in 31 days, mixed',
      { subsCount: 2, autoRenewing: 1, nextRenewal: dateIn(31) },
      51,
      ['Multi-product customer', 'Mixed auto-renew status'],
    ],
    [
      'due in 20 days, all auto-renewing',
      { subsCount: 1, autoRenewing: 1, nextRenewal: dateIn(20) },
      61,
      ['All subscriptions on auto-renew'],
    ],
  ] as const)('renewal %s', (_, overrides, healthScore, signals) => {
    expect(score(overrides)).toMatchObject({ healthScore, signals });
  });

  it.each([
    [100, 'healthy'],
    [70, 'healthy'],
    [69, 'watch'],
    [40, 'watch'],
    [39, 'at-risk'],
    [0, 'at-risk'],
  ] as const)('a score of %i is %s', (value, status) => {
    expect(statusFor(value)).toBe(status);
  });

  it('clamps to 0 from below', () => {
    const insight = score({ monthlyRate: 0, subsCount: 1, autoRenewing: 0, nextRenewal: dateIn(-1) }, 3);
    expect(insight).toMatchObject({ healthScore: 0, status: 'at-risk', segments: ['at-risk'] });
  });
});

describe('the examples of a new, a large and a lapsed client', () => {
  it('scores a dormant sign-up of today', () => {
    const insight = score({ monthlyRate: 0, createdAt: new Date(NOW).toISOString() });
    expect(insight).toEqual({
      client: expect.anything(),
      healthScore: 45,
      status: 'watch',
      segments: ['new', 'dormant'],
      mrr: 0,
      arr: 0,
      daysToNextRenewal: undefined,
      outreachScore: 0,
      signals: ['No paid subscriptions yet', 'New customer (≤30d)'],
      openTickets: 0,
    });
  });

  it('clamps a large loyal account at 100', () => {
    const insight = score({
      monthlyRate: 1200,
      subsCount: 3,
      autoRenewing: 3,
      seats: 120,
      createdAt: daysAgo(400),
      nextRenewal: dateIn(60),
    });
    expect(insight).toMatchObject({
      healthScore: 100,
      status: 'healthy',
      segments: [],
      mrr: 1200,
      arr: 14_400,
      daysToNextRenewal: 60,
      outreachScore: 49,
      signals: [
        'Six-figure ARR account',
        '3 products — deep adoption',
        '100+ seats',
        'All subscriptions on auto-renew',
        'On the platform >1 year',
      ],
    });
  });

  it('puts a lapsed manual account at risk', () => {
    const insight = score({ monthlyRate: 80, subsCount: 2, autoRenewing: 0, nextRenewal: dateIn(-3) });
    expect(insight).toMatchObject({
      healthScore: 21,
      status: 'at-risk',
      segments: ['at-risk'],
      daysToNextRenewal: -3,
      signals: [
        'Multi-product customer',
        'Auto-renew OFF on every subscription',
        'Subscription EXPIRED 3d ago',
      ],
      // 16 × log10 80 = 30.4, + 40 expired, + 12 manual renewal due.
      outreachScore: 82,
    });
  });
});

describe('outreachScore', () => {
  it.each([
    [0, 0],
    [1, 0],
    [10, 16],
    [100, 32],
    [1000, 48],
    [1_000_000, 50],
  ])('weighs a rate of %i with %i', (monthlyRate, expected) => {
    expect(outreachScore(client({ monthlyRate }), undefined)).toBe(expected);
  });

  // Rate 1 adds nothing; one subscription without auto-renewal makes a due renewal manual.
  it.each([
    ['expired', -1, false, 40],
    ['expired, manual', -20, true, 52],
    ['due today', 0, false, 35],
    ['due in 7 days', 7, false, 35],
    ['due in 8 days', 8, false, 18],
    ['due in 14 days, manual', 14, true, 30],
    ['due in 15 days, manual', 15, true, 18],
    ['due in 30 days', 30, false, 18],
    ['due in 31 days', 31, false, 0],
    ['no renewal date, manual', undefined, true, 0],
  ])('renewal %s', (_, days, manualRenewal, expected) => {
    const subscriptions = manualRenewal ? { subsCount: 1, autoRenewing: 0 } : {};
    expect(outreachScore(client({ monthlyRate: 1, ...subscriptions }), days)).toBe(expected);
  });

  it.each([
    [1, 7],
    [2, 14],
    [3, 20],
  ])('adds the client’s own %i open tickets', (openTickets, expected) => {
    expect(outreachScore(client({ monthlyRate: 1, openTickets }), undefined)).toBe(expected);
  });

  it('counts the client’s own tickets, not the listing’s', () => {
    expect(scoreClient(client({ monthlyRate: 1, openTickets: 0 }), 3, NOW).outreachScore).toBe(0);
  });

  it('caps at 100', () => {
    const loud = client({ monthlyRate: 1_000_000, subsCount: 1, autoRenewing: 0, openTickets: 5 });
    expect(outreachScore(loud, -2)).toBe(100);
  });
});
