import { screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { readSession } from '../../services/stores/session';
import { oidcUser } from '../../test/oidcUser';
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

const userWith = (userState: unknown) =>
  oidcUser({
    claims: { sub: 'party-7', email: 'ada@acme.test', meridel: { tenant_id: 'tenant-3' } },
    userState,
  });
const user = userWith('/dashboard/billing');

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

describe('SsoCallbackPage with the page to return to', () => {
  it.each([
    ['a path of this origin with its query', '/dashboard/team?seat=2', '/dashboard/team'],
    ['another host', 'https://evil.example/x', '/dashboard'],
    ['a protocol-relative host', '//evil.example/x', '/dashboard'],
    ['a backslash host', '/\\evil.example', '/dashboard'],
    ['a script address', 'javascript:alert(1)', '/dashboard'],
    ['a relative path', 'dashboard', '/dashboard'],
    ['a path with a line break', '/\n/evil.example', '/dashboard'],
    ['no state', undefined, '/dashboard'],
    ['a state that is no text', { next: '/dashboard/team' }, '/dashboard'],
  ])('follows %s only when it stays on this origin', async (_, state, landing) => {
    vi.spyOn(getOidcClient(), 'signinCallback').mockResolvedValue(userWith(state));
    const router = renderCallback(`?code=${encodeURIComponent(String(state))}&state=s`);
    expect(await screen.findByText(landedOn(landing))).toBeInTheDocument();
    expect(router.state.location.pathname).toBe(landing);
  });
});
