import { describe, expect, it } from 'vitest';
import { deployment } from '../../app/deployment';
import { oidcAuthority, oidcRedirectUri } from './oidcClient';

describe('the client follows the page that runs it', () => {
  it.each([
    [
      'a browser page served by the platform on another port',
      'https://127.0.0.1:40123',
      false,
      'https://127.0.0.1:40123/daravev',
    ],
    ['the desktop host page', 'meridel://localhost', true, deployment.oidcIssuer],
  ])('%s', (_, origin, inHost, authority) => {
    expect(oidcAuthority(origin, inHost)).toBe(authority);
    expect(oidcRedirectUri(origin)).toBe(origin + '/auth/callback');
  });
});
