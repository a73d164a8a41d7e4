import { describe, expect, it } from 'vitest';
import { sellableCatalogue } from '../catalog';
import { cycleAmounts, lineAmountLabel, lineMonthlyAmount, monthlyTotals } from './pricing';

const single = sellableCatalogue.find((product) => !product.isBundle)!.productId;
const line = (productId: string, planId: string, seats: number) => ({ productId, planId, seats });

describe('lineMonthlyAmount', () => {
  it.each([
    ['a bundle on "team" at its seat price, not the plan', line('bundle.crm', 'team', 25), 975],
    ['a bundle on "sovereign" still at its seat price', line('bundle.crm', 'sovereign', 25), 975],
    ['a bundle on "free" still at its seat price', line('bundle.hcm', 'free', 10), 490],
    ['a single product on "team" per seat', line(single, 'team', 25), 300],
    ['a single product on "enterprise" per seat', line(single, 'enterprise', 7), 196],
    ['"free" whatever the seats', line(single, 'free', 50), 0],
    ['"sovereign" left to sales', line(single, 'sovereign', 3), undefined],
    ['an unknown plan as "team"', line(single, '', 2), 24],
    ['an unknown product by its plan', line('retired-product', 'enterprise', 2), 56],
  ])('prices %s', (_case, cartLine, amount) => {
    expect(lineMonthlyAmount(cartLine)).toBe(amount);
  });
});

describe('monthlyTotals', () => {
  it.each([
    ['an empty cart', [], { monthlyBase: 0, needsContact: false }],
    [
      'priced lines summed',
      [line('bundle.crm', 'team', 25), line(single, 'team', 25), line(single, 'free', 4)],
      { monthlyBase: 1275, needsContact: false },
    ],
    [
      'a sovereign line adding nothing but asking for contact',
      [line(single, 'sovereign', 10), line('bundle.crm', 'sovereign', 1)],
      { monthlyBase: 39, needsContact: true },
    ],
  ])('totals %s', (_case, lines, totals) => {
    expect(monthlyTotals(lines)).toEqual(totals);
  });
});

describe('cycleAmounts', () => {
  it.each([
    [39, 468, 70, 398],
    [300, 3600, 540, 3060],
    [975, 11700, 1755, 9945],
    [0, 0, 0, 0],
    // Whole-dollar bases never land on a half; a fractional one shows the direction.
    [2.5, 30, 5, 25],
  ])('a monthly base of %d gives %d gross, %d discount, %d net', (base, gross, discount, net) => {
    expect(cycleAmounts(base, 'annual')).toEqual({
      annualGross: gross,
      annualDiscount: discount,
      annualNet: net,
      amountDue: net,
    });
    expect(cycleAmounts(base, 'monthly').amountDue).toBe(base);
  });
});

describe('lineAmountLabel', () => {
  it.each([
    [undefined, 'Custom'],
    [0, 'Free'],
    [300, '$300/mo'],
    [12000, '$12000/mo'],
  ])('shows %j as %j', (amount, label) => {
    expect(lineAmountLabel(amount)).toBe(label);
  });
});
