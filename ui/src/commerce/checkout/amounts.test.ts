import { describe, expect, it } from 'vitest';
import type { CartLine } from '../../services/stores/cart';
import type { CouponVerdict } from './api/coupons';
import { checkoutAmounts, couponCodeInput } from './amounts';

const team25: CartLine[] = [{ productId: 'zorvhealth', planId: 'team', seats: 25 }];

const verdict = (change: Partial<CouponVerdict>): CouponVerdict => ({
  valid: true,
  code: 'SAVE',
  description: '',
  discountKind: 'amount',
  discountValue: 0,
  discount: 0,
  minSubtotal: 0,
  startDate: '',
  endDate: '',
  ...change,
});

describe('checkoutAmounts', () => {
  it.each([
    ['annual, no coupon', 'annual', undefined, { amountDue: 3060, couponDeduction: 0, payToday: 3060 }],
    ['monthly, no coupon', 'monthly', undefined, { amountDue: 300, couponDeduction: 0, payToday: 300 }],
    [
      'annual, coupon above the amount due',
      'annual',
      verdict({ discount: 5000 }),
      { couponDeduction: 3060, payToday: 0 },
    ],
    [
      'monthly, the same coupon',
      'monthly',
      verdict({ discount: 5000 }),
      { couponDeduction: 300, payToday: 0 },
    ],
    ['annual, coupon of 459', 'annual', verdict({ discount: 459 }), { couponDeduction: 459, payToday: 2601 }],
    [
      'a verdict that is not valid',
      'annual',
      verdict({ valid: false, discount: 500 }),
      { couponDeduction: 0, payToday: 3060 },
    ],
    [
      'a valid verdict without discount',
      'annual',
      verdict({ discount: Number.NaN }),
      { couponDeduction: 0, payToday: 3060 },
    ],
  ] as const)('%s', (_, cycle, coupon, expected) => {
    expect(checkoutAmounts(team25, cycle, coupon)).toMatchObject({
      monthlyBase: 300,
      annualGross: 3600,
      annualDiscount: 540,
      annualNet: 3060,
      ...expected,
    });
  });

  it('takes nothing off a cart that only sales can price', () => {
    const amounts = checkoutAmounts(
      [{ productId: 'zorvhealth', planId: 'sovereign', seats: 3 }],
      'annual',
      verdict({ discount: 100 }),
    );
    expect(amounts).toMatchObject({ needsContact: true, amountDue: 0, couponDeduction: 0, payToday: 0 });
  });
});

describe('couponCodeInput', () => {
  it.each([
    ['launch15', 'LAUNCH15'],
    ['spring-sale!', 'SPRING-SALE'],
    ['new_year 2026', 'NEW_YEAR2026'],
    ['çava€', 'AVA'],
  ])('keeps %s as %s', (typed, kept) => {
    expect(couponCodeInput(typed)).toBe(kept);
  });
});
