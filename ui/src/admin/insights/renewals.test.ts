import { describe, expect, it } from 'vitest';
import { renewalBuckets, renewalEntries, urgentRenewals } from './renewals';
import { client, dateIn, NOW, subscription } from './testClient';

const codes = (entries: { subscription: { subscription_code: string } }[]) =>
  entries.map((entry) => entry.subscription.subscription_code);

describe('renewal pipeline', () => {
  const clients = [
    client({
      subscriptions: [91, 90, 31, 30, 8, 7, 0, -1].map((days) =>
        subscription({ subscription_code: `d${days}`, end_date: dateIn(days), auto_renewal: days !== 7 }),
      ),
    }),
    client({ subscriptions: [subscription({ subscription_code: 'none', end_date: '' })] }),
  ];

  it('sorts by days and buckets at each boundary', () => {
    const entries = renewalEntries(clients, NOW);
    expect(entries.map((entry) => entry.days)).toEqual([-1, 0, 7, 8, 30, 31, 90, 91]);
    const buckets = renewalBuckets(entries);
    expect(codes(buckets.expired)).toEqual(['d-1']);
    expect(codes(buckets.next7)).toEqual(['d0', 'd7']);
    expect(codes(buckets.next30)).toEqual(['d8', 'd30']);
    expect(codes(buckets.next90)).toEqual(['d31', 'd90']);
    expect(codes(buckets.urgent)).toEqual(['d7']);
  });

  it.each([
    [
      'one of two due in three days renews by itself',
      [
        { days: 3, auto: true },
        { days: 3, auto: false },
      ],
      1,
    ],
    ['nothing is due', [{ days: 9, auto: false }], 0],
    // Due today, in the morning: the pipeline lists it under the next seven days, so it is urgent.
    ['a manual renewal due today', [{ days: 0, auto: false }], 1],
    ['a manual renewal due yesterday', [{ days: -1, auto: false }], 0],
  ])('urgent count: %s', (_, due, count) => {
    const owner = client({
      subscriptions: due.map(({ days, auto }) =>
        subscription({ end_date: dateIn(days), auto_renewal: auto }),
      ),
    });
    expect(urgentRenewals([owner], NOW)).toHaveLength(count);
  });
});
