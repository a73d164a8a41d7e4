import { screen, within } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { openConsole, slow } from '../console/consoleFixture';

const table = () => screen.getByRole('table');
const shownNames = () =>
  within(table())
    .queryAllByRole('button')
    .map((button) => button.textContent);
const chip = (name: RegExp) =>
  within(screen.getByRole('group', { name: 'Segment' })).getByRole('button', { name });

async function openCustomers() {
  const page = openConsole('/admin/customers');
  await screen.findByRole('heading', { name: 'Customers' }, slow);
  await screen.findByText('4 tenants · 4 shown · sorted by outreach urgency', {}, slow);
  // Both listings are in once the shell counts the open tickets.
  await screen.findByRole('link', { name: 'Tickets 4' }, slow);
  return page;
}

describe('CustomersPage', () => {
  it('lists every client by outreach urgency, equal scores in listing order', async () => {
    await openCustomers();
    expect(shownNames()).toEqual(['Bolt Studio', 'Dune Labs', 'Acme Freight', 'Cove Bakery']);
  });

  it('counts and filters the segments the whole portfolio gives', async () => {
    const { user } = await openCustomers();
    const counts = within(screen.getByRole('group', { name: 'Segment' }))
      .getAllByRole('button')
      .map((button) => button.textContent);
    expect(counts).toEqual([
      'All · 4',
      'High value · 1',
      'Champion · 1',
      'Growing · 1',
      'At risk · 2',
      'New · 2',
      'Dormant · 1',
    ]);

    await user.click(chip(/^Champion/));
    expect(chip(/^Champion/)).toHaveAttribute('aria-pressed', 'true');
    expect(shownNames()).toEqual(['Acme Freight']);
    await user.click(chip(/^Growing/));
    expect(shownNames()).toEqual(['Dune Labs']);
    const row = screen.getByRole('button', { name: 'Dune Labs' }).closest('tr')!;
    expect(within(row).getByText('New')).toBeInTheDocument();
    expect(within(row).getByText('Growing')).toBeInTheDocument();
  });

  it('searches name, domain and address in any case without changing the chip counts', async () => {
    const { user } = await openCustomers();
    await user.type(screen.getByRole('searchbox', { name: 'Search customers' }), '  ACME-FREIGHT ');
    expect(shownNames()).toEqual(['Acme Freight']);
    expect(screen.getByText('4 tenants · 1 shown · sorted by outreach urgency')).toBeInTheDocument();
    expect(chip(/^All/)).toHaveTextContent('All · 4');
    await user.click(chip(/^Dormant/));
    expect(within(table()).getByText('No customers match this segment.')).toBeInTheDocument();
  });

  it('shows renewal days, ticket counts from the ticket listing and at most three segment pills', async () => {
    await openCustomers();
    const row = (name: string) => screen.getByRole('button', { name }).closest('tr')!;
    expect(within(row('Bolt Studio')).getByText('EXPIRED 3d')).toHaveClass('text-expired');
    expect(within(row('Dune Labs')).getByText('0d')).toHaveClass('text-soon');
    expect(within(row('Cove Bakery')).getAllByText('—')).toHaveLength(1);
    // Acme's own record says 0 open tickets; the ticket listing holds two.
    expect(within(row('Acme Freight')).getByText('2')).toHaveClass('badge-gold');
    expect(within(row('Cove Bakery')).getByText('At risk')).toBeInTheDocument();
    expect(within(row('Cove Bakery')).queryByText('Dormant')).toBeInTheDocument();
  });

  it('opens the 360° panel for a client and closes it from the dimmed area or "Close"', async () => {
    const { user } = await openCustomers();
    await user.click(screen.getByRole('button', { name: 'Acme Freight' }));
    const panel = screen.getByRole('dialog', { name: 'Acme Freight' });
    expect(within(panel).getByText('96 / 100')).toBeInTheDocument();
    expect(within(panel).getByText('Champion')).toBeInTheDocument();
    expect(within(panel).getByText('High value')).toBeInTheDocument();
    expect(within(panel).getByText('2 open tickets')).toBeInTheDocument();
    expect(within(panel).getByText('3 / 3')).toBeInTheDocument();
    expect(within(panel).getByRole('link', { name: 'Email customer' })).toHaveAttribute(
      'href',
      'mailto:ops@acme-freight.example',
    );
    // A known product by name, an unknown one by its id, each with its rate and renewal mode.
    expect(within(panel).getByText('ZorvMail')).toBeInTheDocument();
    expect(within(panel).getByText('Customer Experience Suite')).toBeInTheDocument();
    expect(within(panel).getByText('unknown-product')).toBeInTheDocument();
    expect(within(panel).getByText('$600/mo')).toBeInTheDocument();

    await user.click(within(panel).getByText('Health score'));
    expect(screen.getByRole('dialog')).toBeInTheDocument();
    await user.click(panel.parentElement!);
    expect(screen.queryByRole('dialog')).toBeNull();

    await user.click(screen.getByRole('button', { name: 'Cove Bakery' }));
    expect(within(screen.getByRole('dialog')).getByText('No subscriptions yet.')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Close' }));
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('shows an empty table when the listing is refused', async () => {
    openConsole('/admin/customers', { clients: { error: 'invalid_token' } });
    expect(await screen.findByText('No customers match this segment.', {}, slow)).toBeInTheDocument();
    expect(screen.getByText('0 tenants · 0 shown · sorted by outreach urgency')).toBeInTheDocument();
  });
});
