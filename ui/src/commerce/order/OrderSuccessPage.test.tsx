import { screen, within } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { renderPage } from '../../test/renderPage';
import type { Grant } from '../grants';
import { LAST_ORDER_KEY, type CheckoutResult } from './lastOrder';
import OrderSuccessPage from './OrderSuccessPage';

const grant = (change: Partial<Grant>): Grant => ({
  grantId: 'g-1',
  productId: 'zorvhealth',
  planId: 'team',
  seats: 25,
  provisioned: true,
  userEnabled: true,
  subscriptionCode: 'ZRV-7K2M-Q9XA-04TD',
  startDate: '2026-05-15',
  endDate: '2027-05-15',
  billingCycle: 'annual',
  autoRenewal: true,
  ...change,
});

const order: CheckoutResult = {
  paymentRef: 'PAY-7Q2X',
  status: 'succeeded',
  billingCycle: 'annual',
  monthlySubtotal: 312,
  discount: 562,
  couponCode: 'LAUNCH15',
  couponDiscount: 458.6,
  totalToday: 2724.4,
  subscriptions: [
    grant({}),
    grant({ grantId: 'g-2', productId: 'retired-product', seats: 1, subscriptionCode: 'ZRV-0000-1111-2222' }),
  ],
};

const openWith = (stored: string | null) => {
  if (stored !== null) sessionStorage.setItem(LAST_ORDER_KEY, stored);
  return renderPage(<OrderSuccessPage />, { path: '/order/success' });
};

describe('OrderSuccessPage', () => {
  it('shows the payment, the coupon and one code per subscription', async () => {
    const { user } = openWith(JSON.stringify(order));
    const payment = screen.getByRole('region', { name: 'Payment' });
    expect(within(payment).getByText('PAY-7Q2X')).toBeInTheDocument();
    expect(payment).toHaveTextContent('Billed annually · charged $2724.4 today');
    expect(payment).toHaveTextContent('Coupon LAUNCH15 applied — saved $459');
    expect(within(payment).getByText('Succeeded')).toBeInTheDocument();

    const rows = within(screen.getByRole('region', { name: 'Subscription codes' })).getAllByRole('listitem');
    expect(rows).toHaveLength(2);
    expect(rows[0]).toHaveTextContent('ZorvHealth');
    expect(rows[0]).toHaveTextContent('25 seats · 2026-05-15 → 2027-05-15');
    expect(rows[1]).toHaveTextContent('retired-product');
    expect(rows[1]).toHaveTextContent(/1 seat ·/);

    await user.click(within(rows[1]).getByRole('button', { name: /Copy code/ }));
    await expect(navigator.clipboard.readText()).resolves.toBe('ZRV-0000-1111-2222');
  });

  it.each([
    [
      'a monthly order without coupon',
      { ...order, billingCycle: 'monthly', couponCode: undefined },
      'Billed monthly',
    ],
    ['a coupon that saved nothing', { ...order, couponDiscount: 0 }, 'Billed annually'],
  ])('shows no coupon pill for %s', (_, record, billed) => {
    openWith(JSON.stringify(record));
    expect(screen.getByRole('region', { name: 'Payment' })).toHaveTextContent(billed);
    expect(screen.queryByText(/applied — saved/)).not.toBeInTheDocument();
  });

  it.each([
    ['a card payment', 'succeeded', 'Billed annually · charged $2724.4 today', 'Succeeded'],
    [
      'a bank transfer',
      'pending',
      'Billed annually · $2724.4 due by bank transfer',
      'Awaiting your transfer',
    ],
    [
      'an invoice',
      'invoiced',
      'Billed annually · $2724.4 on the invoice sent to your billing email',
      'Invoice sent',
    ],
  ])('says what happens next after %s', (_, status, line, badge) => {
    openWith(JSON.stringify({ ...order, status }));
    const payment = screen.getByRole('region', { name: 'Payment' });
    expect(payment).toHaveTextContent(line);
    expect(within(payment).getByText(badge)).toBeInTheDocument();
    if (status !== 'succeeded') expect(payment).not.toHaveTextContent(/charged|Succeeded/);
  });

  it.each([
    ['no record', null],
    ['a damaged record', '{"paymentRef":'],
    ['a record that is not an object', '"PAY-1"'],
  ])('shows only its fixed content for %s', (_, stored) => {
    openWith(stored);
    expect(screen.getByRole('heading', { name: 'Your subscription is active.' })).toBeInTheDocument();
    expect(screen.getByRole('link', { name: 'Create product admins →' })).toHaveAttribute(
      'href',
      '/dashboard/team',
    );
    expect(screen.queryByRole('region', { name: 'Payment' })).not.toBeInTheDocument();
    expect(screen.queryByRole('region', { name: 'Subscription codes' })).not.toBeInTheDocument();
  });
});
