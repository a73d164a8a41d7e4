import { describe, expect, it } from 'vitest';
import { chargeLabel, grantMonthlyCharge } from './grantCharge';

describe('grantMonthlyCharge and chargeLabel', () => {
  it.each([
    ['per seat: price times seats', { planId: 'team', seats: 3 }, 36, '$36'],
    ['enterprise, 5 seats', { planId: 'enterprise', seats: 5 }, 140, '$140'],
    ['priced on request', { planId: 'sovereign', seats: 5 }, 0, 'Custom'],
    ['free plan', { planId: 'free', seats: 12 }, 0, 'Free'],
    ['unknown plan prices as team', { planId: 'mystery', seats: 2 }, 24, '$24'],
    ['per seat without seats', { planId: 'team' }, 0, '$0'],
    ['no thousands separator', { planId: 'enterprise', seats: 1000 }, 28000, '$28000'],
  ])('%s', (_, grant, charge, label) => {
    expect(grantMonthlyCharge(grant)).toBe(charge);
    expect(chargeLabel(grant)).toBe(label);
  });

  it.each([
    ['a bundle at its charged seat price', { planId: 'team', seats: 10, monthlyAmount: 390 }, 390, '$390'],
    ['a coupon share below the plan price', { planId: 'team', seats: 3, monthlyAmount: 30.6 }, 30.6, '$31'],
    ['a free charge', { planId: 'enterprise', seats: 5, monthlyAmount: 0 }, 0, '$0'],
    ['an expired grant', { planId: 'team', seats: 3, status: 'expired', monthlyAmount: 36 }, 0, 'Not billed'],
    ['a grant in grace', { planId: 'team', seats: 3, status: 'grace', monthlyAmount: 36 }, 36, '$36'],
  ] as const)('takes the charge the service sends: %s', (_, grant, charge, label) => {
    expect(grantMonthlyCharge(grant)).toBe(charge);
    expect(chargeLabel(grant)).toBe(label);
  });

  it('prices a bundle by its plan, not by the bundle seat price, on a platform that sends no charge', () => {
    expect(grantMonthlyCharge({ planId: 'team', seats: 10 })).toBe(120);
  });
});
