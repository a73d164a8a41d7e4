import { dollars, isPricedPerSeat, planFor } from '../../commerce/plans';

/** The plan and seats a charge is worked out from; bundle prices are deliberately not consulted. */
export interface ChargedGrant {
  planId: string;
  seats?: number;
}

/** What one grant costs a month by its plan: the plan price, times the seats for per-seat plans. */
export function grantMonthlyCharge(grant: ChargedGrant): number {
  const plan = planFor(grant.planId);
  if (plan.priceMonthly === undefined) return 0;
  return isPricedPerSeat(plan) ? plan.priceMonthly * (grant.seats ?? 0) : plan.priceMonthly;
}

/** "Custom", "Free" or "$" and the monthly charge as a plain number. */
export function chargeLabel(grant: ChargedGrant): string {
  const plan = planFor(grant.planId);
  if (plan.priceMonthly === undefined) return 'Custom';
  if (plan.priceMonthly === 0) return 'Free';
  return dollars(grantMonthlyCharge(grant));
}
