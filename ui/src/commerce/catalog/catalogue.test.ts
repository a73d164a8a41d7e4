import { describe, expect, it } from 'vitest';
import { footerSuiteLinks } from '../../app/chrome/SiteFooter';
import {
  allProducts,
  bundleMembers,
  catalogueSource,
  findProduct,
  findSuite,
  platformCore,
  sellableCatalogue,
  suiteColour,
  suiteSummaries,
} from '.';

const suiteOrder = [
  ['platform-core', 19],
  ['crm', 12],
  ['hcm', 11],
  ['scm', 11],
  ['finance', 13],
  ['risk', 8],
  ['data', 12],
  ['commerce', 6],
  ['operations', 5],
  ['workspace', 10],
  ['devplatform', 8],
  ['itsm', 4],
  ['verticals', 12],
  ['vertex', 8],
  ['hearthly', 29],
] as const;

const bundleOrder = [
  ['bundle.crm', 12],
  ['bundle.hcm', 11],
  ['bundle.scm', 11],
  ['bundle.finance', 13],
  ['bundle.risk', 8],
  ['bundle.data', 12],
  ['bundle.commerce', 6],
  ['bundle.operations', 5],
  ['bundle.workspace', 8],
  ['bundle.devplatform', 8],
  ['bundle.itsm', 4],
  ['bundle.vertex', 8],
  ['bundle.hearthly', 29],
] as const;

describe('built-in catalogue', () => {
  it('holds the fifteen suites in table order with their entry counts', () => {
    expect(catalogueSource.suites.map((suite) => [suite.id, suite.products.length])).toEqual(suiteOrder);
    expect(catalogueSource.meta.totalProducts).toBe(168);
    expect(allProducts).toHaveLength(168);
  });

  it('sells the bundles first, then the two workspace flagships, then the vertical solutions', () => {
    expect(sellableCatalogue).toHaveLength(27);
    expect(
      sellableCatalogue.slice(0, 13).map((record) => [record.productId, record.bundledProductIds?.length]),
    ).toEqual(bundleOrder);
    expect(sellableCatalogue.slice(13, 15).map((record) => record.displayName)).toEqual([
      'ZorvMail',
      'ZorvConnect',
    ]);
    const verticals = catalogueSource.suites.find((suite) => suite.id === 'verticals');
    expect(sellableCatalogue.slice(15).map((record) => record.displayName)).toEqual(
      verticals?.products.map((entry) => entry.name),
    );
  });

  it('keeps product ids unique within the sellable catalogue', () => {
    const ids = sellableCatalogue.map((record) => record.productId);
    expect(new Set(ids).size).toBe(ids.length);
  });

  it('builds a bundle record from its definition and members', () => {
    const crm = findProduct('bundle.crm');
    expect(crm).toMatchObject({
      shortName: 'catCRM',
      icon: 'catCRM',
      suite: findSuite('Customer Experience')?.name,
      isBundle: true,
      bundleSeatPriceMonthly: 39,
      defaultTier: 'team',
      audience: 'b2b',
    });
    expect(crm?.features[0]).toBe('12 products in one subscription');
    expect(crm?.highlights).toEqual([
      '12 bundled products',
      'Flat per-seat pricing',
      `One-click activation at ${crm?.launchUrl.replace('https://', '')}`,
    ]);
  });

  it('leaves the flagship products out of the workspace bundle', () => {
    const members = bundleMembers('bundle.workspace').map((record) => record.displayName);
    expect(members).toHaveLength(8);
    expect(members).not.toContain('ZorvMail');
    expect(members).not.toContain('ZorvConnect');
  });
});

describe('suite summaries', () => {
  it.each([
    ['crm', 1, 12],
    ['workspace', 3, 8],
    ['verticals', 12, undefined],
    ['hearthly', 1, 29],
    ['vertex', 1, 8],
  ])('%s counts %i sellable entries and %s bundled ones', (id, count, bundledCount) => {
    const summary = suiteSummaries.find((entry) => entry.id === id);
    expect(summary?.count).toBe(count);
    expect(summary?.bundledCount).toBe(bundledCount);
    expect(summary && 'bundledCount' in summary).toBe(bundledCount !== undefined);
  });

  it('has one summary per sold suite, in table order, and none for the platform core', () => {
    expect(suiteSummaries.map((summary) => summary.id)).toEqual(suiteOrder.slice(1).map(([id]) => id));
    expect(findSuite('Platform Core')).toBeUndefined();
  });

  it('summarises the platform core separately', () => {
    expect(platformCore).toMatchObject({ name: 'Platform Core', color: '#1E40AF', productCount: 19 });
    expect(platformCore?.products[0]).toEqual(catalogueSource.suites[0].products[0]);
  });

  it('has a non-empty list behind every suite link of the site footer', () => {
    for (const { suite } of footerSuiteLinks) {
      const listed = sellableCatalogue.some((record) => record.suite === suite);
      expect(listed || suite === platformCore?.name, suite).toBe(true);
    }
    expect(suiteSummaries.find((summary) => summary.id === 'verticals')?.name).toMatch(/^Vertical/);
  });
});

describe('lookups', () => {
  it('finds the product shared by risk and verticals as the record sold on its own', () => {
    expect(findProduct('zorvkyc')?.suite).toBe(findSuite('Vertical Solutions')?.name);
  });

  it('resolves the risk bundle member to the record of the risk suite', () => {
    const kyc = bundleMembers('bundle.risk').find((record) => record.productId === 'zorvkyc');
    expect(kyc?.suite).toBe('Risk & Compliance');
    expect(kyc?.defaultTier).toBe('enterprise');
  });

  it.each([
    ['a platform core product', 'zorvvault'],
    ['a platform core icon key', 'zeruZO'],
    ['an unknown id', 'nothing-here'],
  ])('finds nothing for %s', (_case, id) => {
    expect(findProduct(id)).toBeUndefined();
  });

  it.each([
    ['a bundle', 'bundle.itsm', ['zorvsupport', 'zorvincident', 'zorvchange', 'zorvcmdb']],
    ['a single product', 'zorvmail', []],
    ['an unknown id', 'bundle.nothing', []],
  ])('lists the members of %s', (_case, id, members) => {
    expect(bundleMembers(id).map((record) => record.productId)).toEqual(members);
  });

  it.each([
    ['Data & AI', '#6366F1'],
    ['Vuvuva', '#7C2D12'],
    ['Platform Core', '#1E40AF'],
    ['No such suite', '#1E40AF'],
  ])('colours %s with %s', (name, colour) => {
    expect(suiteColour(name)).toBe(colour);
  });
});
