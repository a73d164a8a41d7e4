import type { CartLine } from '../../services/stores/cart';
import { cycleAmounts, monthlyTotals, type BillingCycle } from '../plans';
import type { CouponVerdict } from './api/coupons';

export interface CheckoutAmounts {
  monthlyBase: number;
  needsContact: boolean;
  annualGross: number;
  annualDiscount: number;
  annualNet: number;
  /** What the chosen cycle costs before any coupon. */
  amountDue: number;
  /** The coupon's discount, never more than the amount due. */
  couponDeduction: number;
  payToday: number;
}

/** The figures of the order summary for the cart, the cycle and the coupon verdict kept. */
export function checkoutAmounts(
  lines: readonly CartLine[],
  billingCycle: BillingCycle,
  verdict: CouponVerdict | undefined,
): CheckoutAmounts {
  const { monthlyBase, needsContact } = monthlyTotals(lines);
  const { annualGross, annualDiscount, annualNet, amountDue } = cycleAmounts(monthlyBase, billingCycle);
  const granted = verdict?.valid ? Math.max(0, verdict.discount || 0) : 0;
  const couponDeduction = Math.min(granted, Math.max(0, amountDue));
  return {
    monthlyBase,
    needsContact,
    annualGross,
    annualDiscount,
    annualNet,
    amountDue,
    couponDeduction,
    payToday: Math.max(0, amountDue - couponDeduction),
  };
}

/** A dollar amount to the cent, for figures a coupon may have made fractional. */
export const cents = (amount: number): number => Math.round(amount * 100) / 100;

/** What the coupon field keeps of typed text: upper-case letters, digits, "_" and "-". */
export const couponCodeInput = (text: string): string => text.toUpperCase().replace(/[^A-Z0-9_-]/g, '');
