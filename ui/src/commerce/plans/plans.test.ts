import { describe, expect, it } from 'vitest';
import { planFor, planOptionLabel, planPriceLabel, plans } from './plans';

describe('planFor', () => {
  it.each([
    ['free', 'Starter (Free)'],
    ['team', 'Team'],
    ['enterprise', 'Enterprise'],
    ['sovereign', 'Sovereign'],
    ['', 'Team'],
    ['gold', 'Team'],
    [undefined, 'Team'],
  ])('names %j as %s', (planId, name) => {
    expect(planFor(planId).name).toBe(name);
  });
});

describe('price texts', () => {
  it.each([
    ['free', 'Free', 'Starter (Free) — Free'],
    ['team', '$12 per seat / month', 'Team — $12 per seat / month'],
    ['enterprise', '$28 per seat / month', 'Enterprise — $28 per seat / month'],
    ['sovereign', 'Custom', 'Sovereign — Custom'],
  ])('%s reads %j and %j in a drop-down', (planId, label, option) => {
    expect(planPriceLabel(planFor(planId))).toBe(label);
    expect(planOptionLabel(planFor(planId))).toBe(option);
  });

  it('features exactly the team plan', () => {
    expect(plans.filter((plan) => plan.featured).map((plan) => plan.planId)).toEqual(['team']);
  });
});
