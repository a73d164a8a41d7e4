import { describe, expect, it } from 'vitest';
import { deployment } from '../../app/deployment';
import { iconLibrary } from '../icons/library';
import { bundleDefinitions, bundleExclusions } from './bundleDefinitions';
import { bundlePageContent, sharedTrustPills } from './bundlePageContent';
import { catalogueSource } from './catalogueSource';
import { curatedPersonaFeatures } from './curatedPersonaFeatures';
import { launchAddresses } from './launchAddresses';
import { slugify } from './slugify';

const entries = catalogueSource.suites.flatMap((suite) =>
  suite.products.map((entry) => ({ suiteId: suite.id, ...entry })),
);
const productKeys = new Set(entries.map((entry) => entry.icon));
const categoryKeys = catalogueSource.suites.map((suite) => suite.categoryIcon);

/** Keys that pages draw by name, outside the catalogue's own lists. */
const namedKeys = [
  'zeruZO',
  'zizoVirured',
  'zorvMail',
  'zorvConnect',
  'zorvVault',
  'zorvShield',
  'zorvObserve',
  'zorvBridge',
  'zorvGovernID',
  'zorvSupport',
  'zorvAccess',
  'zorvPay',
  'zorvLaser',
];

describe('catalogue entries', () => {
  it('describes every entry as a short title, a dash and details', () => {
    const undashed = entries.filter((entry) => !/^[^—–]*\S[^—–]*\s[—–]\s\S/.test(entry.description));
    expect(undashed.map((entry) => entry.name)).toEqual([]);
  });

  it('names consumer apps with two or more words and every other product Zorv…', () => {
    for (const { suiteId, name } of entries) {
      if (suiteId === 'hearthly') expect(name).toMatch(/^\S+( \S+)+$/);
      else expect(name).toMatch(/^Zorv[A-Z][A-Za-z0-9]*$/);
    }
  });

  it('gives 167 distinct products 167 distinct icon keys; the shared product keeps its key', () => {
    const byName = new Map(entries.map((entry) => [entry.name, entry.icon]));
    expect(byName.size).toBe(167);
    expect(productKeys.size).toBe(167);
    expect(new Set(entries.map((entry) => slugify(entry.name))).size).toBe(167);
    const shared = entries.filter((entry) => entry.name === 'ZorvKYC');
    expect(shared.map((entry) => [entry.suiteId, entry.icon])).toEqual([
      ['risk', 'zorvKYC'],
      ['verticals', 'zorvKYC'],
    ]);
  });

  it('keys consumer apps "daily…" and every other product "zorv…" or a named service key', () => {
    for (const { suiteId, icon } of entries) {
      if (suiteId === 'hearthly') expect(icon).toMatch(/^daily[A-Z]/);
      else expect(icon).toMatch(/^(zorv[A-Z]\w*|zeruZO|zizoVirured)$/);
    }
  });

  it('has every icon key that pages name', () => {
    for (const key of namedKeys) expect(productKeys.has(key), key).toBe(true);
  });

  it('excludes only products its suite holds', () => {
    for (const [suiteId, names] of Object.entries(bundleExclusions)) {
      const suite = catalogueSource.suites.find((entry) => entry.id === suiteId);
      for (const name of names)
        expect(
          suite?.products.some((entry) => entry.name === name),
          name,
        ).toBe(true);
    }
  });
});

describe('bundles', () => {
  it.each([
    ['crm', 39, 'b2b'],
    ['hcm', 49, 'b2b'],
    ['scm', 49, 'b2b'],
    ['finance', 59, 'b2b'],
    ['risk', 39, 'b2b'],
    ['data', 69, 'b2b'],
    ['commerce', 39, 'both'],
    ['operations', 29, 'b2b'],
    ['workspace', 22, 'both'],
    ['devplatform', 39, 'b2b'],
    ['itsm', 29, 'b2b'],
    ['hearthly', 5, 'b2c'],
    ['vertex', 5, 'b2c'],
  ])('%s costs $%i per seat for %s, with page content', (suiteId, price, audience) => {
    const definition = bundleDefinitions[suiteId];
    const suite = catalogueSource.suites.find((entry) => entry.id === suiteId);
    expect(definition).toMatchObject({
      productId: `bundle.${suiteId}`,
      icon: suite?.categoryIcon,
      seatPriceMonthly: price,
      audience,
      defaultTier: 'team',
    });
    expect(new URL(definition.launchUrl).hostname.endsWith(`.${deployment.platformDomain}`)).toBe(true);
    const content = bundlePageContent[definition.productId];
    expect(content.oneLiner).not.toBe('');
    expect(content.kpis).toHaveLength(4);
    if (audience === 'b2c') {
      expect(content.trustPills).toHaveLength(5);
      expect(content.trustPills).not.toEqual(sharedTrustPills.slice(0, 5));
    } else {
      expect(content.trustPills).toEqual(sharedTrustPills);
    }
  });

  it('defines exactly the thirteen bundles and their page content', () => {
    expect(Object.keys(bundleDefinitions)).toHaveLength(13);
    expect(Object.keys(bundlePageContent).sort()).toEqual(
      Object.values(bundleDefinitions)
        .map((definition) => definition.productId)
        .sort(),
    );
  });
});

describe('curated persona features', () => {
  it('covers every People & HR product for all five personas', () => {
    const hcm = catalogueSource.suites.find((suite) => suite.id === 'hcm');
    const compactKeys = hcm?.products.map((entry) => slugify(entry.name).replaceAll('-', ''));
    expect(Object.keys(curatedPersonaFeatures)).toEqual(compactKeys);
    for (const entry of Object.values(curatedPersonaFeatures)) {
      expect(Object.keys(entry).sort()).toEqual(['admin', 'dev', 'manager', 'super', 'user']);
      for (const lines of Object.values(entry)) {
        expect(lines.length).toBeGreaterThanOrEqual(1);
        expect(lines.length).toBeLessThanOrEqual(5);
      }
    }
  });
});

describe('icon library', () => {
  it('draws every icon key of the catalogue', () => {
    const missing = [...categoryKeys, ...productKeys].filter((key) => !Object.hasOwn(iconLibrary, key));
    expect(missing).toEqual([]);
  });

  it('launches only products the catalogue holds', () => {
    for (const key of Object.keys(launchAddresses)) expect(productKeys.has(key), key).toBe(true);
  });
});
