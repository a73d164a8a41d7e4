import pricing from '../../../../contracts/pricing.json';
import { findProduct } from '../catalog';
import type { CartLine } from '../../services/stores/cart';
import { dollars } from './money';
import { isPricedPerSeat, planFor } from './plans';

export type BillingCycle = 'monthly' | 'annual';

export interface MonthlyTotals {
  monthlyBase: number;
  needsContact: boolean;
}

export interface CycleAmounts {
  annualGross: number;
  annualDiscount: number;
  annualNet: number;
  amountDue: number;
}

const ANNUAL_DISCOUNT_PERCENT = pricing.annualDiscountPercent;

/** The line's monthly amount in whole dollars, or undefined when sales set the price. */
export function lineMonthlyAmount(line: CartLine): number | undefined {
  const product = findProduct(line.productId);
  // A bundle has one flat seat price; the plan it carries does not change it.
  if (product?.isBundle && product.bundleSeatPriceMonthly !== undefined) {
    return product.bundleSeatPriceMonthly * line.seats;
  }
  const plan = planFor(line.planId);
  if (plan.priceMonthly === undefined) return undefined;
  return isPricedPerSeat(plan) ? plan.priceMonthly * line.seats : plan.priceMonthly;
}

export function monthlyTotals(lines: readonly CartLine[]): MonthlyTotals {
  return lines.reduce<MonthlyTotals>(
    (totals, line) => {
      const amount = lineMonthlyAmount(line);
      return amount === undefined
        ? { ...totals, needsContact: true }
        : { ...totals, monthlyBase: totals.monthlyBase + amount };
    },
    { monthlyBase: 0, needsContact: false },
  );
}

export function cycleAmounts(monthlyBase: number, billingCycle: BillingCycle): CycleAmounts {
  const annualGross = 12 * monthlyBase;
  // Math.round rounds halves upward, as the discount rule asks; integer arithmetic avoids 0.15 drift.
  const annualDiscount = Math.round((annualGross * ANNUAL_DISCOUNT_PERCENT) / 100);
  const annualNet = annualGross - annualDiscount;
  return {
    annualGross,
    annualDiscount,
    annualNet,
    amountDue: billingCycle === 'annual' ? annualNet : monthlyBase,
  };
}

/** The cart's amount text of one line: "Custom", "Free" or "$n/mo". */
export function lineAmountLabel(amount: number | undefined): string {
  if (amount === undefined) return 'Custom';
  if (amount === 0) return 'Free';
  return `${dollars(amount)}/mo`;
}
