import { beforeEach, describe, expect, it } from 'vitest';
import { fakeService, type FakeService } from '../../../test/fakeService';
import type { Session } from '../../../services/stores/session';
import { readGrantsCache } from '../../grants';
import { readLastOrder } from '../../order';
import { BILLING_UNAVAILABLE, ORDER_FAILED, orderFailure } from './messages';
import { placeOrder, type OrderOptions } from './placeOrder';

const CHECKOUT = '/api/zizovirured/api/v1/billing/checkout';

const session: Session = {
  partyId: 'p-1',
  tenantId: 't-1',
  email: 'ada@lumen.example',
  displayName: 'Ada',
  isAdmin: true,
  handle: 'h'.repeat(32),
};
const lines = [
  { productId: 'zorvhealth', planId: 'team', seats: 25 },
  { productId: 'bundle.crm', planId: 'team', seats: 2 },
];
const card: OrderOptions = {
  paymentMethod: 'card',
  card: { brand: 'visa', last4: '4242', holder: '  Ada Byron ' },
  billingEmail: 'billing@lumen.example',
  companyName: 'Lumen Works',
  country: 'Germany',
  couponCode: 'LAUNCH15',
};

const answer = {
  payment_ref: 'PAY-7Q2',
  status: 'succeeded',
  billing_cycle: 'annual',
  monthly_subtotal: 378,
  discount: 680,
  coupon_code: 'LAUNCH15',
  coupon_discount: 578.4,
  total_today: 3277.6,
  subscriptions: [
    { grant_id: 'g-1', product_id: 'zorvhealth', plan_id: 'team', seats: 25, subscription_code: 'ZRV-1' },
    { grant_id: 'g-2', product_id: 'bundle.crm', plan_id: 'team', seats: 2, subscription_code: 'ZRV-2' },
  ],
};

let service: FakeService;
beforeEach(() => {
  service = fakeService();
});

describe('placeOrder', () => {
  it('sends the lines and choices without any amount, and maps the confirmed order', async () => {
    service.on(`POST ${CHECKOUT}`, answer);
    const result = await placeOrder(session, 'annual', lines, card);

    expect(service.callsTo(CHECKOUT)[0].body).toEqual({
      party_id: 'p-1',
      tenant_id: 't-1',
      billing_cycle: 'annual',
      items: [
        { product_id: 'zorvhealth', plan_id: 'team', seats: 25 },
        { product_id: 'bundle.crm', plan_id: 'team', seats: 2 },
      ],
      auto_renewal: true,
      payment_method: 'card',
      card_brand: 'visa',
      card_last4: '4242',
      cardholder_name: 'Ada Byron',
      billing_email: 'billing@lumen.example',
      company_name: 'Lumen Works',
      country: 'Germany',
      coupon_code: 'LAUNCH15',
    });
    expect(result).toMatchObject({
      paymentRef: 'PAY-7Q2',
      status: 'succeeded',
      billingCycle: 'annual',
      couponCode: 'LAUNCH15',
      couponDiscount: 578.4,
      totalToday: 3277.6,
    });
    // Fields the service left out of a grant come from the order itself.
    expect(result.subscriptions[1]).toMatchObject({
      grantId: 'g-2',
      subscriptionCode: 'ZRV-2',
      billingCycle: 'annual',
      autoRenewal: true,
      cardBrand: 'visa',
      cardLast4: '4242',
      couponCode: 'LAUNCH15',
    });
  });

  it('leaves the card fields and coupon out of an invoice order without coupon', async () => {
    service.on(CHECKOUT, answer);
    const { card: _, couponCode: __, ...invoice } = card;
    await placeOrder(session, 'monthly', lines, { ...invoice, paymentMethod: 'invoice', autoRenewal: false });
    const body = service.callsTo(CHECKOUT)[0].body as Record<string, unknown>;
    expect(body).not.toHaveProperty('card_brand');
    expect(body).not.toHaveProperty('card_last4');
    expect(body).not.toHaveProperty('cardholder_name');
    expect(body).not.toHaveProperty('coupon_code');
    expect(body).toMatchObject({ payment_method: 'invoice', auto_renewal: false, billing_cycle: 'monthly' });
  });

  it.each([
    [
      'a refusal by its word',
      { error: 'unknown_product' },
      'A product in your cart is no longer sold. Remove it from the cart and try again.',
    ],
    ['a refusal word without a sentence as it is', { error: 'brand_new_word' }, 'brand_new_word'],
    [
      'a failing service with the sentence that nothing was charged',
      new Response('', { status: 503 }),
      BILLING_UNAVAILABLE,
    ],
    ['an empty answer as one that cannot be read', new Response('  '), ORDER_FAILED],
    ['an answer without grants', { payment_ref: 'PAY-1', status: 'succeeded' }, ORDER_FAILED],
    [
      'no network with its own error',
      () => {
        throw new TypeError('Failed to fetch');
      },
      'Failed to fetch',
    ],
  ])('fails on %s, makes up no order and stores nothing', async (_, reply, message) => {
    service.on(CHECKOUT, reply);
    await expect(
      placeOrder(session, 'monthly', lines, card).then(() => 'placed', orderFailure),
    ).resolves.toBe(message);
    expect(readGrantsCache('p-1')).toEqual([]);
    expect(readLastOrder()).toBeNull();
    expect(localStorage.getItem('meridel.portal.grants')).toBeNull();
  });
});
