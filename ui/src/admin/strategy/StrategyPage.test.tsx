import { screen, within } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { openConsole, slow } from '../console/consoleFixture';

describe('StrategyPage', () => {
  it('shows where the business stands and the calls of the day', async () => {
    openConsole('/admin');
    const hero = await screen.findByRole('region', { name: 'Where the business stands right now' }, slow);
    await within(hero).findByText('$17.2k', {}, slow);
    expect(hero).toHaveTextContent('Paying customers3of 4 total');
    expect(hero).toHaveTextContent('New ARR last 30 days$1.8k2 new tenants');
    expect(within(hero).getByText('2')).toHaveClass('warning');

    const calls = screen.getByRole('region', { name: "Today's calls — top 10 accounts" });
    const rows = within(calls).getAllByRole('listitem');
    // Outreach × revenue: Dune 82 × 150, Bolt 82 × 80, Acme 49 × 1,200.
    expect(rows.map((row) => within(row).getByText(/Freight|Studio|Labs/).textContent)).toEqual([
      'Acme Freight',
      'Dune Labs',
      'Bolt Studio',
    ]);
    expect(rows[2]).toHaveTextContent('EXPIRED 3d ago');
    expect(rows[0]).toHaveTextContent('2 ticket');

    expect(screen.getByRole('region', { name: 'Revenue by plan' })).toHaveTextContent(
      'Enterprise$600 / mo1 customer',
    );
    expect(screen.getByRole('region', { name: 'Geographic distribution' })).toHaveTextContent(
      'Unknown$01 customer',
    );
  });

  it('shows its empty sentences without clients', async () => {
    openConsole('/admin', { clients: { clients: [] }, tickets: { tickets: [] } });
    expect(
      await screen.findByText(
        'No paying customers yet. As subscriptions come in, top calls will surface here.',
        {},
        slow,
      ),
    ).toBeInTheDocument();
    for (const sentence of ['No paid plans yet.', 'No products subscribed yet.', 'No customers yet.']) {
      expect(screen.getByText(sentence)).toBeInTheDocument();
    }
  });
});
