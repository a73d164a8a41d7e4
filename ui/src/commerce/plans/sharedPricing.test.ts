import { describe, expect, it } from 'vitest';
import pricedCarts from '../../../../contracts/fixtures/priced_carts.json';
import pricing from '../../../../contracts/pricing.json';
import { sellableCatalogue } from '../catalog';
import { cycleAmounts, lineMonthlyAmount, monthlyTotals } from './pricing';

const bundleIds = sellableCatalogue.filter((product) => product.isBundle).map((product) => product.productId);

describe('the price data the platform is built with', () => {
  // The platform compiles this file in to know which product ids an order may name and which of
  // them are bundles; `vitest -u` rewrites it after a catalogue change.
  it('lists exactly the sellable products of the catalogue', async () => {
    const singles = sellableCatalogue
      .filter((product) => !product.isBundle)
      .map((product) => product.productId);
    const exported = `${JSON.stringify({ bundles: bundleIds, singles }, null, 2)}\n`;
    await expect(exported).toMatchFileSnapshot('../../../../contracts/sellable-products.json');
  });

  // The configuration service publishes these records as its product list, so the products
  // browser's path through the service shows the same catalogue as the built-in one.
  it('publishes the sellable catalogue the configuration service serves', async () => {
    const exported = `${JSON.stringify(sellableCatalogue, null, 2)}\n`;
    await expect(exported).toMatchFileSnapshot('../../../../contracts/sellable-catalogue.json');
  });

  it('prices every bundle, and nothing but bundles, at a seat price', () => {
    expect(Object.keys(pricing.bundleSeatPricesMonthly).sort()).toEqual([...bundleIds].sort());
  });
});

describe('priced carts shared with the platform', () => {
  const toLine = (item: { product_id: string; plan_id: string; seats: number }) => ({
    productId: item.product_id,
    planId: item.plan_id,
    seats: item.seats,
  });

  it.each(pricedCarts.carts.map((cart) => [cart.name, cart] as const))('prices %s', (_name, cart) => {
    const lines = cart.items.map(toLine);
    const { monthlyBase, needsContact } = monthlyTotals(lines);
    const annual = cycleAmounts(monthlyBase, 'annual');
    expect({
      line_amounts: lines.map((line) => lineMonthlyAmount(line) ?? null),
      monthly_base: monthlyBase,
      needs_contact: needsContact,
      annual_gross: annual.annualGross,
      annual_discount: annual.annualDiscount,
      annual_net: annual.annualNet,
      due_monthly: cycleAmounts(monthlyBase, 'monthly').amountDue,
      due_annual: annual.amountDue,
    }).toEqual(cart.expected);
  });
});
