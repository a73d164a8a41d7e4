import { describe, expect, it } from 'vitest';
import { billingPath, configurationPath, identityPath } from './servicePaths';

describe('service paths', () => {
  it.each([
    [identityPath`auth/login`, '/api/zeruzo/api/v1/auth/login'],
    [configurationPath`products`, '/api/dodivezore/api/v1/products'],
    [billingPath`parties/${'a/b?c'}/grants`, '/api/zizovirured/api/v1/parties/a%2Fb%3Fc/grants'],
    [
      identityPath`orgs/name-availability?n=${'Acme & Co #1'}`,
      '/api/zeruzo/api/v1/orgs/name-availability?n=Acme%20%26%20Co%20%231',
    ],
    [billingPath`me?party_id=${'p=1&x'}`, '/api/zizovirured/api/v1/me?party_id=p%3D1%26x'],
  ])('%s', (path, expected) => {
    expect(path).toBe(expected);
  });
});
