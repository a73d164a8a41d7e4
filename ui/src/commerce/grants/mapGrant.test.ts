import { describe, expect, it } from 'vitest';
import { mapGrant } from './mapGrant';
import { newSubscriptionCode } from './subscriptionCode';

describe('mapGrant', () => {
  it('gives an empty record the defaults and a fresh id at every mapping', () => {
    const first = mapGrant({});
    expect(first).toEqual({
      grantId: expect.stringMatching(/^[0-9a-f-]{36}$/),
      productId: '',
      planId: 'team',
      provisioned: false,
      userEnabled: false,
      subscriptionCode: '',
      startDate: '',
      endDate: '',
      billingCycle: '',
      autoRenewal: false,
    });
    expect(mapGrant({}).grantId).not.toBe(first.grantId);
  });

  it.each([
    [
      'snake_case names',
      {
        grant_id: 'g-1',
        product_id: 'zorvhealth',
        plan_id: 'enterprise',
        seats: 7,
        provisioned: true,
        user_enabled: 1,
        subscription_code: 'ZRV-AAAA-BBBB-CCCC',
        billing_cycle: 'annual',
        auto_renewal: true,
        card_last4: '4242',
        coupon_discount: 120.5,
      },
    ],
    [
      'camelCase names',
      {
        grantId: 'g-1',
        productId: 'zorvhealth',
        planId: 'enterprise',
        seats: 7,
        provisioned: true,
        userEnabled: true,
        subscriptionCode: 'ZRV-AAAA-BBBB-CCCC',
        billingCycle: 'annual',
        autoRenewal: true,
        cardLast4: '4242',
        couponDiscount: 120.5,
      },
    ],
  ])('reads %s', (_, wire) => {
    expect(mapGrant(wire)).toMatchObject({
      grantId: 'g-1',
      productId: 'zorvhealth',
      planId: 'enterprise',
      seats: 7,
      provisioned: true,
      userEnabled: true,
      subscriptionCode: 'ZRV-AAAA-BBBB-CCCC',
      billingCycle: 'annual',
      autoRenewal: true,
      cardLast4: '4242',
      couponDiscount: 120.5,
    });
  });

  it('prefers the snake_case name when both are sent', () => {
    expect(mapGrant({ plan_id: 'free', planId: 'enterprise' }).planId).toBe('free');
  });

  it("fills an order's grants from the order, but never over what the service sent", () => {
    const defaults = {
      billingCycle: 'monthly',
      autoRenewal: true,
      cardBrand: 'visa',
      cardLast4: '4242',
    } as const;
    expect(mapGrant({ product_id: 'zorvhealth' }, defaults)).toMatchObject(defaults);
    expect(mapGrant({ auto_renewal: false, billing_cycle: 'annual' }, defaults)).toMatchObject({
      autoRenewal: false,
      billingCycle: 'annual',
    });
  });
});

describe('mapGrant term and charge', () => {
  it.each([
    [
      'a grant in grace with its charge',
      { status: 'grace', grace_until: '2027-02-14', unit_price: 39, monthly_amount: '390' },
      { status: 'grace', graceUntil: '2027-02-14', unitPrice: 39, monthlyAmount: 390 },
    ],
    ['an unknown status and a charge that is no number', { status: 'paused', monthly_amount: 'n/a' }, {}],
  ])('reads %s', (_, wire, expected) => {
    const grant = mapGrant(wire);
    for (const name of ['status', 'graceUntil', 'unitPrice', 'monthlyAmount'] as const) {
      expect(grant[name]).toBe(expected[name as keyof typeof expected]);
    }
  });
});

describe('newSubscriptionCode', () => {
  it('makes ZRV- and three groups of four from the alphabet without I, L, O and U', () => {
    const codes = Array.from({ length: 200 }, newSubscriptionCode);
    for (const code of codes)
      expect(code).toMatch(/^ZRV-[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}$/);
    expect(new Set(codes).size).toBe(codes.length);
  });
});
