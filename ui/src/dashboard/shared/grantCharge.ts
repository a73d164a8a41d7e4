import { dollars, isPricedPerSeat, planFor } from '../../commerce/plans';
import type { Grant } from '../../commerce/grants';

/** What a charge is read or worked out from. */
export type ChargedGrant = Pick<Grant, 'planId' | 'seats' | 'status' | 'monthlyAmount'>;

/**
 * What one grant costs a month. The service's own figure, taken from the grant's order, wins;
 * a platform that does not send it gets the plan price (times the seats for per-seat plans). An
 * expired grant is no longer billed.
 */
export function grantMonthlyCharge(grant: ChargedGrant): number {
  if (grant.status === 'expired') return 0;
  if (grant.monthlyAmount !== undefined) return grant.monthlyAmount;
  const plan = planFor(grant.planId);
  if (plan.priceMonthly === undefined) return 0;
  return isPricedPerSeat(plan) ? plan.priceMonthly * (grant.seats ?? 0) : plan.priceMonthly;
}

/** "Not billed", "Custom", "Free" or "$" and the monthly charge as a plain number. */
export function chargeLabel(grant: ChargedGrant): string {
  if (grant.status === 'expired') return 'Not billed';
  if (grant.monthlyAmount !== undefined) return dollars(Math.round(grant.monthlyAmount));
  const plan = planFor(grant.planId);
  if (plan.priceMonthly === undefined) return 'Custom';
  if (plan.priceMonthly === 0) return 'Free';
  return dollars(grantMonthlyCharge(grant));
}
