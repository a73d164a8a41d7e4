import { describe, expect, it } from 'vitest';
import { deployment } from '../../app/deployment';
import { findProduct } from '../../commerce/catalog';
import type { Grant } from '../../commerce/grants';
import { messages } from '../messages';
import { adminCredentials, adminRowProblem, subscriptionChoices, type AdminRow } from './adminRows';
import { filledAdminRow } from './teamRowFixtures';

const grant = (productId: string, subscriptionCode: string): Grant => ({
  grantId: `g-${productId}`,
  productId,
  planId: 'team',
  seats: 3,
  provisioned: true,
  userEnabled: true,
  subscriptionCode,
  startDate: '2026-01-01',
  endDate: '2026-02-01',
  billingCycle: 'monthly',
  autoRenewal: true,
});

describe('subscriptionChoices', () => {
  it('offers each grant with a code, in grant order, named by the catalogue or by its id', () => {
    const choices = subscriptionChoices([
      grant('zorvhealth', 'ZRV-1111-1111-1111'),
      grant('bundle.hcm', ''),
      grant('retired-product', 'ZRV-2222-2222-2222'),
    ]);
    expect(choices).toEqual([
      {
        productId: 'zorvhealth',
        subscriptionCode: 'ZRV-1111-1111-1111',
        displayName: findProduct('zorvhealth')!.displayName,
        suite: findProduct('zorvhealth')!.suite,
      },
      {
        productId: 'retired-product',
        subscriptionCode: 'ZRV-2222-2222-2222',
        displayName: 'retired-product',
      },
    ]);
  });
});

describe('adminRowProblem', () => {
  it.each<[string, Partial<AdminRow>, string | null]>([
    ['a complete row', {}, null],
    ['a first name of spaces', { firstName: '  ' }, messages.adminFieldsRequired],
    ['no last name', { lastName: '' }, messages.adminFieldsRequired],
    ['an e-mail of spaces', { email: ' ' }, messages.adminFieldsRequired],
    [
      'names missing and no password: the names first',
      { firstName: '', password: '' },
      messages.adminFieldsRequired,
    ],
    ['an 11-character password', { password: 'Kq7!mPz#4vL' }, messages.adminPasswordTooShort],
    ['a 12-character password', { password: 'Kq7!mPz#4vLx' }, null],
    ['a 40-character password typed by hand', { password: 'x'.repeat(40) }, null],
    ['no subscription', { productId: '', subscriptionCode: '' }, messages.adminSubscriptionRequired],
    ['a product without a code', { subscriptionCode: '' }, messages.adminSubscriptionRequired],
    [
      'a short password and no subscription: the password first',
      { password: 'short', productId: '' },
      messages.adminPasswordTooShort,
    ],
  ])('%s', (_, change, problem) => {
    expect(adminRowProblem({ ...filledAdminRow, ...change })).toBe(problem);
  });
});

describe('adminCredentials', () => {
  it('gives four aligned lines with the password and the product’s own address', () => {
    const product = findProduct('zorvhealth')!;
    expect(adminCredentials(filledAdminRow)).toBe(
      [
        'Email:     grace.hopper@acme.test\n',
        'Password:  Kq7!mPz#4vLxR2s!\n',
        `Sign in:   ${product.launchUrl}\n`,
        `Role:      Product admin (${product.displayName})\n`,
      ].join(''),
    );
  });

  it('tells an existing identity to keep its password, whatever the row holds', () => {
    expect(adminCredentials({ ...filledAdminRow, existed: true, roleAssigned: false })).toContain(
      'Password:  (use the existing ZeruZO password — unchanged)\n',
    );
  });

  it('addresses a product the catalogue no longer holds by its id on the platform domain', () => {
    const lines = adminCredentials({ ...filledAdminRow, productId: 'Retired-Product' }).split('\n');
    expect(lines[2]).toBe(`Sign in:   https://retired-product.${deployment.platformDomain}`);
    expect(lines[3]).toBe('Role:      Product admin (Retired-Product)');
  });
});
