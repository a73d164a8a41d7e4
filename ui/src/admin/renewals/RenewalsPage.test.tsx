import { screen, within } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { openConsole, slow } from '../console/consoleFixture';

describe('RenewalsPage', () => {
  it('buckets every subscription and lists this week’s manual renewals as urgent, as many as the badge says', async () => {
    openConsole('/admin/renewals');
    expect(await screen.findByRole('heading', { name: 'Renewal pipeline' }, slow)).toBeInTheDocument();
    const urgent = await screen.findByRole('region', { name: 'Urgent — CEO action' }, slow);
    expect(urgent).toHaveTextContent('1 subscription renewing this week without auto-renew');
    expect(urgent).toHaveTextContent('$1.2k ARR');
    expect(urgent).toHaveTextContent('Dune Labs — ZorvMail · $100 / mo · renews in 0d · contact');
    expect(within(urgent).getByRole('link', { name: 'contact' })).toHaveAttribute(
      'href',
      'mailto:cto@dune.example',
    );
    expect(screen.getByRole('link', { name: 'Renewals 1' })).toBeInTheDocument();

    const bucket = (title: string) => screen.getByRole('region', { name: title });
    expect(bucket('Expired')).toHaveTextContent('EXPIRED 3d ago');
    expect(within(bucket('Next 7 days')).getByText('TODAY')).toHaveClass('text-soon');
    expect(bucket('Next 7 days')).toHaveTextContent('2 subscriptions');
    expect(bucket('Next 30 days')).toHaveTextContent('in 20d');
    expect(bucket('Next 90 days')).toHaveTextContent('Acme Freight');
    // Later renewals (200 days away) are in no bucket.
    expect(screen.queryByText('ACME-2')).toBeNull();
  });

  it('shows only the tiles when nothing renews', async () => {
    openConsole('/admin/renewals', { clients: { clients: [] } });
    expect(await screen.findByRole('heading', { name: 'Renewal pipeline' }, slow)).toBeInTheDocument();
    expect(screen.getAllByText('$0 ARR at risk')).toHaveLength(4);
    expect(within(screen.getByRole('main')).queryByRole('region')).toBeNull();
  });
});
