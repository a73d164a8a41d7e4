import { configure, screen } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeService, type FakeService, type ServiceCall } from '../../test/fakeService';
import { landedOn, renderPage } from '../../test/renderPage';
import { useCart } from '../../services/stores/cart';
import { writeSession } from '../../services/stores/session';
import CheckoutPage from './CheckoutPage';

const BILLING = '/api/zizovirured/api/v1/';
const CHECKOUT = `${BILLING}billing/checkout`;
const VALIDATE = `${BILLING}billing/coupons/validate`;

configure({ asyncUtilTimeout: 5000 });

// ZorvHealth Team × 25: $300 a month, $3060 a year after the annual discount.
const AMOUNT_DUE = { monthly: 300, annual: 3060 } as const;
type Cycle = keyof typeof AMOUNT_DUE;

interface TestCoupon {
  kind: 'percent' | 'amount';
  value: number;
  minSubtotal: number;
}

const coupons: Record<string, TestCoupon> = {
  LAUNCH15: { kind: 'percent', value: 15, minSubtotal: 0 },
  SCALE500: { kind: 'amount', value: 500, minSubtotal: 2000 },
  FLAT100: { kind: 'amount', value: 100, minSubtotal: 0 },
  SMALL50: { kind: 'amount', value: 50, minSubtotal: 200 },
};

/** The billing service's coupon rules, as it applies them to one amount due. */
function judge(code: string, amountDue: number) {
  const coupon = coupons[code];
  if (!coupon) return { valid: false, code, error: 'coupon_unknown' };
  if (amountDue < coupon.minSubtotal) return { valid: false, code, error: 'coupon_min_subtotal_not_met' };
  const raw = coupon.kind === 'percent' ? Math.round((amountDue * coupon.value) / 100) : coupon.value;
  return { valid: true, code, description: code, discount: Math.min(raw, amountDue) };
}

/** The checkout answer: priced from the cycle and code sent, refused as the service refuses. */
function checkoutAnswer({ body }: ServiceCall) {
  const order = body as { billing_cycle: Cycle; coupon_code?: string };
  const amountDue = AMOUNT_DUE[order.billing_cycle];
  const verdict = order.coupon_code ? judge(order.coupon_code, amountDue) : undefined;
  if (verdict && !verdict.valid) return { error: verdict.error };
  return {
    payment_ref: 'PAY-1',
    status: 'invoiced',
    billing_cycle: order.billing_cycle,
    total_today: amountDue - (verdict?.discount ?? 0),
    subscriptions: [{ grant_id: 'g-1', product_id: 'zorvhealth', plan_id: 'team', seats: 25 }],
  };
}

let service: FakeService;
beforeEach(() => {
  useCart.getState().clear();
  useCart.getState().add('zorvhealth', 'team', 25);
  writeSession({
    partyId: 'p-1',
    tenantId: 't-1',
    email: 'ada@lumen.example',
    displayName: 'Ada Byron',
    isAdmin: true,
    handle: 'AbCdEfGhIjKlMnOpQrStUvWxYz012345',
    orgName: 'Lumen Works',
    orgDomain: 'lumen.example',
    country: 'Germany',
  });
  service = fakeService()
    .on(`GET ${BILLING}billing/coupons/active`, { coupons: [] })
    .on(`POST ${VALIDATE}`, ({ body }: ServiceCall) => {
      const { code, subtotal } = body as { code: string; subtotal: number };
      return judge(code, subtotal);
    })
    .on(`POST ${CHECKOUT}`, checkoutAnswer);
});

const cycleName = (cycle: Cycle) => (cycle === 'monthly' ? /Monthly/ : /Annual/);

describe('a coupon across a change of billing cycle', { timeout: 30_000 }, () => {
  it.each<[code: string, from: Cycle, to: Cycle, payToday: string, refusal?: string]>([
    ['LAUNCH15', 'annual', 'monthly', '$255'],
    ['LAUNCH15', 'monthly', 'annual', '$2601'],
    ['FLAT100', 'annual', 'monthly', '$200'],
    ['FLAT100', 'monthly', 'annual', '$2960'],
    ['SCALE500', 'annual', 'monthly', '$300', "Cart subtotal is below this coupon's minimum."],
    ['SMALL50', 'monthly', 'annual', '$3010'],
  ])('%s applied on %s, then %s: pays %s, what the service charges', async (code, from, to, pay, refusal) => {
    const { user } = renderPage(<CheckoutPage />, { path: '/checkout' });
    const payButton = () => screen.getByRole('button', { name: /^(Confirm & pay|Processing)/ });
    const payToday = () => screen.getByText('Pay today').nextSibling;
    await user.click(screen.getByRole('radio', { name: /Invoice/ }));
    await user.click(screen.getByRole('radio', { name: cycleName(from) }));
    await user.type(screen.getByLabelText('Coupon code'), code);
    await user.click(screen.getByRole('button', { name: 'Apply' }));
    expect(await screen.findByText(`Coupon (${code})`)).toBeInTheDocument();

    await user.click(screen.getByRole('radio', { name: cycleName(to) }));
    if (refusal) expect(await screen.findByText(refusal)).toBeInTheDocument();
    else expect(await screen.findByText(`✓ ${code}`)).toBeInTheDocument();
    await expect.poll(() => payToday()?.textContent).toBe(pay);
    expect(payButton()).toHaveTextContent(`Confirm & pay ${pay}`);
    expect(service.callsTo(VALIDATE).at(-1)?.body).toEqual({ code, subtotal: AMOUNT_DUE[to] });

    await user.click(payButton());
    expect(await screen.findByText(landedOn('/order/success'))).toBeInTheDocument();
    const order = service.callsTo(CHECKOUT)[0];
    expect(`$${(checkoutAnswer(order) as { total_today: number }).total_today}`).toBe(pay);
  });

  it('keeps no verdict from the other cycle while the service is asked again', async () => {
    let answer: (value: unknown) => void = () => undefined;
    const { user } = renderPage(<CheckoutPage />, { path: '/checkout' });
    await user.click(screen.getByRole('radio', { name: /Invoice/ }));
    await user.type(screen.getByLabelText('Coupon code'), 'LAUNCH15');
    await user.click(screen.getByRole('button', { name: 'Apply' }));
    expect(await screen.findByText('Coupon (LAUNCH15)')).toBeInTheDocument();

    service.on(`POST ${VALIDATE}`, () => new Promise((resolve) => (answer = resolve)));
    await user.click(screen.getByRole('radio', { name: /Monthly/ }));
    expect(await screen.findByText('Checking LAUNCH15 for this billing cycle…')).toBeInTheDocument();
    expect(screen.queryByText('Coupon (LAUNCH15)')).not.toBeInTheDocument();
    expect(screen.getByRole('button', { name: /^Confirm & pay/ })).toBeDisabled();
    await vi.waitFor(() => expect(service.callsTo(VALIDATE).at(-1)?.body).toMatchObject({ subtotal: 300 }));
    answer(judge('LAUNCH15', 300));
    expect(await screen.findByRole('button', { name: 'Confirm & pay $255' })).toBeEnabled();
  });
});
