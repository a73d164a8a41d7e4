import { screen } from '@testing-library/react';
import { User, type IdTokenClaims } from 'oidc-client-ts';
import { describe, expect, it, vi } from 'vitest';
import { readSession } from '../../services/stores/session';
import { landedOn, renderPage } from '../../test/renderPage';
import { getOidcClient } from './oidcClient';
import SsoCallbackPage from './SsoCallbackPage';

function renderCallback(query: string) {
  window.history.replaceState(null, '', '/auth/callback' + query);
  return renderPage(<SsoCallbackPage />, {
    path: '/auth/callback',
    url: ['/login', '/auth/callback' + query],
  }).router;
}

const user = new User({
  access_token: 'access',
  token_type: 'Bearer',
  profile: {
    iss: 'https://issuer.test',
    aud: 'meridel-portal-web',
    exp: 0,
    iat: 0,
    sub: 'party-7',
    email: 'ada@acme.test',
    meridel: { tenant_id: 'tenant-3' },
  } as IdTokenClaims,
  expires_at: Math.floor(Date.now() / 1000) + 300,
  userState: '/dashboard/billing',
});

describe('SsoCallbackPage', () => {
  it('processes the answer once, stores the session and replaces itself with the return path', async () => {
    const callback = vi.spyOn(getOidcClient(), 'signinCallback').mockResolvedValue(user);
    const router = renderCallback('?code=c1&state=s1');

    expect(screen.getByRole('status')).toHaveTextContent('Signing you in…');
    expect(await screen.findByText(landedOn('/dashboard/billing'))).toBeInTheDocument();
    expect(callback).toHaveBeenCalledTimes(1);
    expect(router.state.location.pathname).toBe('/dashboard/billing');
    expect(router.state.historyAction).toBe('REPLACE');
    expect(readSession()).toMatchObject({ partyId: 'party-7', tenantId: 'tenant-3', handle: 'ADA' });
  });

  it.each([
    [
      'an error shows its message',
      new Error('No matching state found in storage'),
      'No matching state found in storage',
    ],
    ['anything else shows the fixed text', 'broken', 'OIDC callback failed'],
  ])('%s', async (_, failure, shown) => {
    vi.spyOn(getOidcClient(), 'signinCallback').mockRejectedValue(failure);
    renderCallback('?code=c2&state=' + encodeURIComponent(shown));

    const box = await screen.findByRole('alert');
    expect(box).toHaveTextContent('Sign-in failed');
    expect(box).toHaveTextContent(shown);
    expect(screen.getByRole('link', { name: 'Back to sign in' })).toHaveAttribute('href', '/login');
    expect(readSession()).toBeNull();
  });
});
