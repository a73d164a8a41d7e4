import { configure, screen, waitFor, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { writeSession } from '../../services/stores/session';
import { fakeService, type FakeService } from '../../test/fakeService';
import { renderPage } from '../../test/renderPage';
import DashboardShell from '../DashboardShell';

// Every answer is sealed for real: a round trip with its RSA work takes a while on a busy machine.
configure({ asyncUtilTimeout: 5000 });

const GRANTS = '/api/zizovirured/api/v1/parties/p-1/grants';
const METHODS = '/api/zizovirured/api/v1/billing/payment-methods';

const visa = {
  id: 'pm-1',
  brand: 'visa',
  last4: '4242',
  expiry_month: 3,
  expiry_year: 2027,
  cardholder_name: 'Ada',
  default: true,
};
const amex = { id: 'pm/2', brand: 'amex', last4: '0005', cardholder_name: '', default: false };

let service: FakeService;
let saved: unknown[];

beforeEach(() => {
  writeSession({
    partyId: 'p-1',
    tenantId: 't-1',
    email: 'ada@acme.example',
    displayName: 'Ada',
    isAdmin: false,
    handle: 'h'.repeat(32),
  });
  saved = [];
  service = fakeService()
    .on(GRANTS, {
      grants: [
        {
          grant_id: 'g-1',
          product_id: 'zorvhealth',
          plan_id: 'team',
          seats: 3,
          auto_renewal: true,
          card_brand: 'visa',
          card_last4: '4242',
        },
        { grant_id: 'g-2', product_id: 'zorvhealth', plan_id: 'sovereign', seats: 1 },
      ],
    })
    .on(`GET ${METHODS}`, () => ({ payment_methods: saved }));
});

const openBilling = () => renderPage(<DashboardShell />, { path: '/dashboard/*', url: '/dashboard/billing' });

describe('BillingPage', () => {
  it('shows the run rate, the renewing count and the card on file', async () => {
    openBilling();
    expect(await screen.findByText('across 2 subscriptions')).toBeInTheDocument();
    expect(screen.getByText('$36')).toBeInTheDocument();
    expect(screen.getByText('1 / 2')).toBeInTheDocument();
    expect(screen.getByText('Visa •••• 4242')).toBeInTheDocument();
    expect(
      screen.getByText('No payment methods yet. Add one to receive automatic renewals.'),
    ).toBeInTheDocument();
  });

  it('offers the first card as default and sends only brand, last four, expiry and holder', async () => {
    service.on(`POST ${METHODS}`, ({ body }: { body: Record<string, unknown> }) => {
      saved = [{ ...body, id: 'pm-1', default: true }];
      return { payment_method: saved[0] };
    });
    const { user } = openBilling();
    await user.click(await screen.findByRole('button', { name: '+ Add new payment method' }));
    const dialog = screen.getByRole('dialog', { name: 'Add a payment method' });
    const save = within(dialog).getByRole('button', { name: 'Save card' });
    expect(within(dialog).getByLabelText('Use this card for future renewals')).toBeChecked();

    await user.type(within(dialog).getByLabelText('Cardholder name'), 'A');
    await user.click(within(dialog).getByLabelText('Card number'));
    await user.paste('4242424242424242');
    await user.type(within(dialog).getByLabelText('Expiry'), '0327');
    await user.type(within(dialog).getByLabelText('CVC'), '123');
    expect(within(dialog).getByLabelText('Expiry')).toHaveValue('03 / 27');
    expect(save).toBeDisabled();
    await user.type(within(dialog).getByLabelText('Cardholder name'), 'da ');
    await user.click(save);

    expect(await screen.findByText('Ada · expires 03/27')).toBeInTheDocument();
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    expect(service.callsTo(METHODS).find((call) => call.method === 'POST')?.body).toEqual({
      party_id: 'p-1',
      tenant_id: 't-1',
      kind: 'card',
      brand: 'visa',
      last4: '4242',
      expiry_month: 3,
      expiry_year: 2027,
      cardholder_name: 'Ada',
      make_default: true,
    });
  }, 30_000);

  it('keeps the dialog and its fields when the card is refused', async () => {
    saved = [visa];
    service.on(`POST ${METHODS}`, { error: 'card_rejected' });
    const { user } = openBilling();
    await screen.findByText('•••• •••• •••• 4242');
    await user.click(screen.getByRole('button', { name: '+ Add new payment method' }));
    const dialog = screen.getByRole('dialog', { name: 'Add a payment method' });
    expect(within(dialog).getByLabelText('Use this card for future renewals')).not.toBeChecked();
    await user.type(within(dialog).getByLabelText('Cardholder name'), 'Ada');
    await user.click(within(dialog).getByLabelText('Card number'));
    await user.paste('378282246310005');
    expect(within(dialog).getByLabelText('CVC')).toHaveAttribute('placeholder', '1234');
    await user.type(within(dialog).getByLabelText('Expiry'), '1230');
    await user.type(within(dialog).getByLabelText('CVC'), '123');
    expect(within(dialog).getByText('CVC must be 4 digits.')).toBeInTheDocument();
    await user.type(within(dialog).getByLabelText('CVC'), '4');
    await user.click(within(dialog).getByRole('button', { name: 'Save card' }));
    expect(await within(dialog).findByRole('alert')).toHaveTextContent(
      'Could not save the card. Please try again.',
    );
    expect(within(dialog).getByLabelText('Card number')).toHaveValue('3782 822463 10005');
  });

  it('makes a card default and removes one only after confirmation, with ids in one path segment', async () => {
    saved = [visa, amex];
    service
      .on(`POST ${METHODS}/pm%2F2/set-default`, () => {
        saved = [
          { ...visa, default: false },
          { ...amex, default: true },
        ];
        return { ok: true };
      })
      .on(`DELETE ${METHODS}/pm-1`, () => {
        saved = saved.slice(1);
        return { ok: true };
      });
    const confirm = vi.spyOn(window, 'confirm').mockReturnValueOnce(false).mockReturnValueOnce(true);
    const { user } = openBilling();

    await user.click(await screen.findByRole('button', { name: 'Make default: card ending 0005' }));
    await waitFor(() =>
      expect(screen.getByText('•••• •••• •••• 0005').closest('li')).toHaveClass('is-default'),
    );

    await user.click(screen.getByRole('button', { name: 'Remove: card ending 4242' }));
    expect(confirm).toHaveBeenCalledWith(
      'Remove this card? Subscriptions tied to it will use your default card on renewal.',
    );
    expect(service.calls.filter((call) => call.method === 'DELETE')).toHaveLength(0);
    await user.click(screen.getByRole('button', { name: 'Remove: card ending 4242' }));
    await waitFor(() => expect(screen.queryByText('•••• •••• •••• 4242')).not.toBeInTheDocument());
    // The remaining card has no holder and no expiry.
    expect(
      within(screen.getByRole('region', { name: 'Payment methods' })).getByText('—'),
    ).toBeInTheDocument();
  });
});
