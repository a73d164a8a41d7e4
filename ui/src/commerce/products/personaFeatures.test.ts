import { describe, expect, it } from 'vitest';
import { bundleMembers, curatedPersonaFeatures } from '../catalog';
import { generatedPersonaFeatures } from './generatedPersonaFeatures';
import { compactKey, hasCuratedFeatures, personaFeatures } from './personaFeatures';
import { personas } from './personas';

const product = (description: string) => ({
  productId: 'zorvledger',
  displayName: 'ZorvLedger',
  description,
});

describe('generatedPersonaFeatures', () => {
  it.each([
    [
      'an em dash',
      'General ledger — multi-entity close, consolidations and audit trails.',
      'Access general ledger from a single dashboard tuned to your daily workflow.',
      'multi-entity close, consolidations and audit trails.',
    ],
    [
      'a full stop before the dash',
      'Ledger. Double entry — audit ready',
      'Access ledger from a single dashboard tuned to your daily workflow.',
      'audit ready',
    ],
    [
      'mixed dashes',
      'Cash – forecasts — sweeps',
      'Access cash from a single dashboard tuned to your daily workflow.',
      'forecasts sweeps',
    ],
    [
      'no dash at all',
      'Treasury workstation.',
      'Access treasury workstation from a single dashboard tuned to your daily workflow.',
      'Treasury workstation.',
    ],
  ])('reads the short title and details of a description with %s', (_case, description, home, gates) => {
    const user = generatedPersonaFeatures(product(description), 'user');
    expect(user[0]).toEqual({ title: 'ZorvLedger home', description: home });
    expect(generatedPersonaFeatures(product(description), 'admin').at(-1)).toEqual({
      title: 'Policy gates',
      description: gates,
    });
  });

  it.each([
    ['user', 5],
    ['manager', 4],
    ['admin', 5],
    ['dev', 4],
    ['super', 4],
  ] as const)('gives the %s persona %d lines', (persona, count) => {
    expect(generatedPersonaFeatures(product('A — b'), persona)).toHaveLength(count);
  });
});

describe('personaFeatures', () => {
  const hcmMembers = bundleMembers('bundle.hcm');

  it('uses the curated lines of every people product for every persona', () => {
    expect(hcmMembers).toHaveLength(11);
    for (const member of hcmMembers) {
      expect(hasCuratedFeatures(member.productId)).toBe(true);
      for (const { key } of personas) {
        expect(personaFeatures(member, key)).toBe(curatedPersonaFeatures[compactKey(member.productId)][key]);
      }
    }
  });

  it('generates lines for a product without curated ones', () => {
    const [member] = bundleMembers('bundle.crm');
    expect(hasCuratedFeatures(member.productId)).toBe(false);
    expect(personaFeatures(member, 'dev')).toEqual(generatedPersonaFeatures(member, 'dev'));
  });

  it.each([
    ['zorv-people', 'zorvpeople'],
    ['Daily-Budget-Buddy', 'dailybudgetbuddy'],
  ])('files %s under %s', (productId, key) => {
    expect(compactKey(productId)).toBe(key);
  });

  it('finds no curated entry under an inherited object key', () => {
    expect(hasCuratedFeatures('constructor')).toBe(false);
    expect(personaFeatures({ ...product('A — b'), productId: 'constructor' }, 'user')).toHaveLength(5);
  });
});
