import { screen, within } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { openConsole, slow } from '../console/consoleFixture';

const tile = (label: string) => screen.getByText(label).closest('.risk-tile, .stat') as HTMLElement;

describe('TicketQueuePage', () => {
  it('lists open work by revenue at risk, then done work, and leaves other states out', async () => {
    openConsole('/admin/tickets');
    const list = await screen.findByRole('list', { name: 'Tickets' }, slow);
    const subjects = within(list)
      .getAllByRole('listitem')
      .map((item) => within(item).getByText(/^Subject /).textContent);
    expect(subjects).toEqual([
      'Subject t-acme-1',
      'Subject t-acme-2',
      'Subject t-cove',
      'Subject t-ghost',
      'Subject t-bolt',
      'Subject t-dune',
    ]);

    // Acme pays 1,200 a month and has two open tickets: 2 × 14,400 at risk.
    expect(tile('Open / acknowledged')).toHaveTextContent('4$28.8k ARR at risk');
    expect(tile('Resolved / closed')).toHaveTextContent('2$0 ARR at risk');
    // The resolved grievance does not count.
    expect(tile('Grievances')).toHaveTextContent('Grievances1treat as priority outreach');
  });

  it('shows each ticket beside its client, flagging high-revenue accounts', async () => {
    openConsole('/admin/tickets');
    const list = await screen.findByRole('list', { name: 'Tickets' }, slow);
    const item = (subject: string) => within(list).getByText(subject).closest('li')!;
    expect(item('Subject t-acme-1')).toHaveTextContent('Acme Freight');
    expect(item('Subject t-acme-1')).toHaveTextContent('⚠ High-MRR account');
    expect(item('Subject t-cove')).not.toHaveTextContent('High-MRR');
    expect(item('Subject t-ghost')).toHaveTextContent('Unknown tenant');
    expect(item('Subject t-ghost')).toHaveTextContent('—MRR · 0 sub');
    expect(within(item('Subject t-bolt')).getByText('resolved')).toHaveClass('badge-green');
    expect(within(item('Subject t-acme-2')).getByText('acknowledged')).toHaveClass('badge-grey');
    expect(
      within(item('Subject t-cove')).getByText('First line Second line', {
        normalizer: (text) => text.replace(/\s+/g, ' '),
      }),
    ).toHaveClass('ticket-message');
  });

  it('says "No tickets yet." without tickets', async () => {
    openConsole('/admin/tickets', { tickets: { tickets: [] } });
    expect(await screen.findByText('No tickets yet.', {}, slow)).toBeInTheDocument();
  });
});
