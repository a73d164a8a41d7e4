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

export const plans: readonly Plan[] = [
  {
    planId: 'free',
    name: 'Starter (Free)',
    priceMonthly: 0,
    unit: 'per organisation',
    description: 'For evaluation and small teams up to 10 seats.',
    includes: ['Up to 10 seats', 'Core product features', 'Community support', 'Standard audit trail'],
  },
  {
    planId: 'team',
    name: 'Team',
    priceMonthly: 12,
    unit: 'per seat / month',
    description: 'For growing teams. Production-grade features.',
    includes: [
      'Unlimited seats',
      'Single Sign-On (Security Assertion Markup Language / OpenID Connect)',
      'Tamper-proof audit log',
      'Standard support (24-hour response)',
    ],
    featured: true,
  },
  {
    planId: 'enterprise',
    name: 'Enterprise',
    priceMonthly: 28,
    unit: 'per seat / month',
    description: 'For regulated industries. Compliance built-in.',
    includes: [
      'Everything in Team',
      'Data Subject Access Request workflow',
      'Compliance evidence (ISO/IEC 27001 / SOC 2 / GDPR)',
      'Priority support (4-hour response, 99.95% SLA)',
      'Custom retention policy',
    ],
  },
  {
    planId: 'sovereign',
    name: 'Sovereign',
    unit: 'contact sales',
    description: 'Your country. Your keys. Your operators.',
    includes: [
      'Everything in Enterprise',
      'Sovereign deployment on your infrastructure',
      'Bring-your-own Hardware Security Module',
      'Local operator staff option',
      'Custom legal terms and data residency',
      'Dedicated technical account manager',
    ],
  },
];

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
