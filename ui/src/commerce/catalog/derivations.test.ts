import { describe, expect, it } from 'vitest';
import { deployment } from '../../app/deployment';
import { launchAddresses } from './launchAddresses';
import { launchUrlFor } from './launchUrl';
import { slugify } from './slugify';
import { audienceFor, defaultTierFor } from './suiteRules';

describe('slugify', () => {
  it.each([
    ['ZorvMail', 'zorvmail'],
    ['Vuvuva Smart Home', 'vuvuva-smart-home'],
    ['  Risk & Compliance!  ', 'risk-compliance'],
    ['Zorv--KYC 2', 'zorv-kyc-2'],
  ])('%j becomes %j', (name, id) => {
    expect(slugify(name)).toBe(id);
  });
});

describe('suite rules', () => {
  it.each([
    ['hearthly', 'free', 'b2c'],
    ['risk', 'enterprise', 'b2b'],
    ['data', 'enterprise', 'b2b'],
    ['platform-core', 'enterprise', 'b2b'],
    ['verticals', 'enterprise', 'b2b'],
    ['vertex', 'enterprise', 'b2b'],
    ['workspace', 'team', 'both'],
    ['commerce', 'team', 'both'],
    ['crm', 'team', 'b2b'],
    ['unknown', 'team', 'b2b'],
  ])('%s sells at %s to %s', (suiteId, tier, audience) => {
    expect(defaultTierFor(suiteId)).toBe(tier);
    expect(audienceFor(suiteId)).toBe(audience);
  });
});

describe('launchUrlFor', () => {
  const domain = deployment.platformDomain;

  it.each([
    ['a key of the address table', 'zeruZO', launchAddresses.zeruZO],
    ['a "zorv" key outside the table', 'zorvLedger', `https://ledger.${domain}`],
    ['the prefix in any letter case', 'ZORVCode', `https://code.${domain}`],
    ['a key that is only the prefix', 'zorv', `https://zorv.${domain}`],
    ['a key without the prefix', 'dailyUnlisted', `https://dailyunlisted.${domain}`],
    ['a name of the object prototype', 'constructor', `https://constructor.${domain}`],
  ])('uses %s', (_case, key, address) => {
    expect(launchUrlFor(key)).toBe(address);
  });

  it('holds fifty https addresses on the platform domain', () => {
    const addresses = Object.values(launchAddresses);
    expect(addresses).toHaveLength(50);
    for (const address of addresses) {
      expect(new URL(address).protocol).toBe('https:');
      expect(new URL(address).hostname.endsWith(`.${domain}`)).toBe(true);
    }
  });
});
