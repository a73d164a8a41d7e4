import { isActiveGrant, type Grant } from '../../commerce/grants';
import { grantMonthlyCharge } from './grantCharge';

export function activeProductCount(grants: readonly Grant[]): number {
  return grants.filter(isActiveGrant).length;
}

export function totalSeats(grants: readonly Grant[]): number {
  return grants.reduce((sum, grant) => sum + (grant.seats ?? 0), 0);
}

/** The monthly spend of the overview and the run-rate of the billing page. */
export function monthlyRunRate(grants: readonly Grant[]): number {
  return grants.reduce((sum, grant) => sum + grantMonthlyCharge(grant), 0);
}

/** "Visa •••• 4242" from the first grant that was paid by card; "None" when none was. */
export function cardOnFileLabel(grants: readonly Grant[]): string {
  const paid = grants.find((grant) => grant.cardBrand && grant.cardLast4);
  if (!paid) return 'None';
  const label = `${paid.cardBrand} •••• ${paid.cardLast4}`;
  return label.charAt(0).toUpperCase() + label.slice(1);
}
