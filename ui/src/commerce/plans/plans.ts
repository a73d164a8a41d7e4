import pricing from '../../../../contracts/pricing.json';
import { dollars } from './money';

/** One of the four ways every product that is not a bundle is sold. */
export interface Plan {
  planId: string;
  name: string;
  /** Whole dollars per month; absent when sales set the price. */
  priceMonthly?: number;
  unit: string;
  description: string;
  includes: string[];
  featured?: boolean;
}

/** The plan table, in display order; the platform prices orders from the same file. */
export const plans: readonly Plan[] = pricing.plans;

const fallbackPlan = plans[1];

/** The plan with that id; stored ids that are unknown or missing name and price as "Team". */
export function planFor(planId: string | null | undefined): Plan {
  return plans.find((plan) => plan.planId === planId) ?? fallbackPlan;
}

export function isPricedPerSeat(plan: Plan): boolean {
  return plan.unit.includes('seat');
}

/** "Custom", "Free" or "$" with the price; the unit follows only where the caller asks for it. */
export function planPriceText(plan: Plan): string {
  if (plan.priceMonthly === undefined) return 'Custom';
  if (plan.priceMonthly === 0) return 'Free';
  return dollars(plan.priceMonthly);
}

export function planPriceLabel(plan: Plan): string {
  const price = planPriceText(plan);
  return plan.priceMonthly ? `${price} ${plan.unit}` : price;
}

/** The option text of a plan drop-down that shows prices. */
export function planOptionLabel(plan: Plan): string {
  return `${plan.name} — ${planPriceLabel(plan)}`;
}
