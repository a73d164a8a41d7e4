import { describe, expect, it } from 'vitest';
import type { AdminClient, SupportTicket } from '../api';
import { buildPortfolioInsights } from './portfolio';
import { client, dateIn, daysAgo, NOW, subscription } from './testClient';

/** A varied synthetic portfolio: every rule of the scoring has clients on both of its sides. */
function syntheticPortfolio(size: number): { clients: AdminClient[]; tickets: SupportTicket[] } {
  const clients = Array.from({ length: size }, (_, index) => {
    const subsCount = index % 5;
    return client({
      tenantId: `t${index}`,
      name: `Client ${index}`,
      country: ['Germany', 'India', 'Brazil', ''][index % 4],
      createdAt: daysAgo((index * 7) % 500),
      monthlyRate: (index * 37) % 1500,
      subsCount,
      seats: (index * 13) % 150,
      autoRenewing: index % 3 === 0 ? subsCount : index % 2,
      nextRenewal: index % 6 === 0 ? undefined : dateIn(((index * 11) % 140) - 20),
      openTickets: index % 4,
      subscriptions: Array.from({ length: subsCount }, (_, n) =>
        subscription({ product_id: `p${(index + n) % 40}`, plan_id: ['team', 'enterprise', 'free'][n % 3] }),
      ),
    });
  });
  const tickets = clients.slice(0, size / 2).map((owner, index): SupportTicket => ({
    id: `k${index}`,
    partyId: '',
    tenantId: owner.tenantId,
    email: '',
    subject: '',
    message: '',
    category: 'general',
    status: ['open', 'acknowledged', 'resolved'][index % 3],
    priority: 'normal',
    createdAt: '',
    updatedAt: '',
  }));
  return { clients, tickets };
}

/** The fastest of a few runs: the least disturbed by whatever else the machine is doing. */
function fastestRun(size: number): number {
  const { clients, tickets } = syntheticPortfolio(size);
  let fastest = Infinity;
  for (let run = 0; run < 3; run += 1) {
    const start = performance.now();
    buildPortfolioInsights(clients, tickets, NOW);
    fastest = Math.min(fastest, performance.now() - start);
  }
  return fastest;
}

/**
 * Reads of the input (list entries and record fields) per client for one rollup. Counting work
 * instead of timing it keeps the check exact on a machine busy with other builds.
 */
function readsPerClient(size: number): number {
  const { clients, tickets } = syntheticPortfolio(size);
  let reads = 0;
  const counted = <T extends object>(target: T): T =>
    new Proxy(target, {
      get(object, key, receiver) {
        reads += 1;
        return Reflect.get(object, key, receiver);
      },
    });
  buildPortfolioInsights(
    counted(clients.map((entry) => counted(entry))),
    counted(tickets.map((entry) => counted(entry))),
    NOW,
  );
  return reads / size;
}

describe('rollup cost', () => {
  it('stays within a frame for a portfolio of the seeded size', () => {
    expect(fastestRun(40)).toBeLessThan(16);
  });

  it('reads each client a bounded number of times, whatever the size of the portfolio', () => {
    const small = readsPerClient(500);
    const large = readsPerClient(4_000);
    // Eight times the clients: a linear rollup reads each about as often (a sort adds a
    // logarithmic share), a step over every pair of clients would read each eight times as often.
    expect(large / small).toBeLessThan(2);
  });
});
