import { screen } from '@testing-library/react';
import { createElement } from 'react';
import { SigninState, User, type IdTokenClaims } from 'oidc-client-ts';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { MeridelDesktop } from '../../services/desktop/bridge';
import { readSession, writeSession, type Session } from '../../services/stores/session';
import { landedOn, renderPage } from '../../test/renderPage';
import { resumeDesktopSession } from './desktopSession';
import { getOidcClient, OIDC_STORE_PREFIX } from './oidcClient';
import SsoCallbackPage from './SsoCallbackPage';

const ADA: Session = {
  partyId: 'party-7',
  tenantId: 'tenant-3',
  email: 'ada@acme.test',
  displayName: 'Ada Lovelace',
  isAdmin: false,
  handle: 'ADA',
};
const ACCOUNT = 'tenant-3:party-7';

/** The host's keyring as page script sees it; a failure text makes that operation reject. */
function fakeDesktop(failures: { load?: string; clear?: string } = {}) {
  const keyring = new Map<string, string>();
  const desktop = {
    isDesktop: true as const,
    info: undefined,
    saveRefresh: vi.fn(async (tenantId: string, partyId: string, refreshToken: string) => {
      if (!tenantId || !partyId) throw 'tenant_id and party_id required';
      keyring.set(`${tenantId}:${partyId}`, refreshToken);
      return null;
    }),
    loadRefresh: vi.fn(async (tenantId: string, partyId: string) => {
      if (failures.load) throw failures.load;
      return keyring.get(`${tenantId}:${partyId}`) ?? null;
    }),
    clearRefresh: vi.fn(async (tenantId: string, partyId: string) => {
      if (failures.clear) throw failures.clear;
      keyring.delete(`${tenantId}:${partyId}`);
      return null;
    }),
  } satisfies MeridelDesktop;
  window.meridelDesktop = desktop;
  return { desktop, keyring };
}

function unsignedJwt(claims: Record<string, unknown>): string {
  const part = (value: unknown) => btoa(JSON.stringify(value)).replace(/=+$/, '');
  return `${part({ alg: 'none' })}.${part(claims)}.`;
}

/**
 * The provider's endpoints: the code grant hands out "refresh-1", every honoured refresh token is
 * rotated into "refresh-rotated", and the tokens in `revoked` are refused as the provider does.
 */
function fakeProvider(revoked: string[] = []) {
  const { authority, client_id: clientId } = getOidcClient().settings;
  const tokenRequests: URLSearchParams[] = [];
  const idToken = () =>
    unsignedJwt({ iss: authority, aud: clientId, sub: ADA.partyId, iat: 1, exp: 4_000_000_000 });
  const tokens = (refreshToken: string) =>
    Response.json({
      access_token: `access-${tokenRequests.length}`,
      token_type: 'Bearer',
      expires_in: 900,
      scope: 'openid profile email offline_access meridel.all',
      refresh_token: refreshToken,
      id_token: idToken(),
    });

  vi.stubGlobal(
    'fetch',
    vi.fn(async (input: RequestInfo | URL, init: RequestInit = {}) => {
      const path = new URL(input instanceof Request ? input.url : input.toString()).pathname;
      if (path.endsWith('/.well-known/openid-configuration')) {
        return Response.json({
          issuer: authority,
          authorization_endpoint: `${authority}/authorize`,
          token_endpoint: `${authority}/token`,
          userinfo_endpoint: `${authority}/userinfo`,
          jwks_uri: `${authority}/jwks`,
        });
      }
      if (path.endsWith('/userinfo')) {
        return Response.json({
          sub: ADA.partyId,
          email: ADA.email,
          name: ADA.displayName,
          meridel: { tenant_id: ADA.tenantId },
        });
      }
      if (path.endsWith('/token')) {
        const form = new URLSearchParams(String(init.body));
        tokenRequests.push(form);
        if (form.get('grant_type') === 'authorization_code') return tokens('refresh-1');
        if (revoked.includes(form.get('refresh_token') ?? '')) {
          return Response.json({ error: 'invalid_grant' }, { status: 400 });
        }
        return tokens('refresh-rotated');
      }
      return new Response('not found', { status: 404 });
    }),
  );
  return { tokenRequests };
}

function userStoreKey(): string {
  const { authority, client_id: clientId } = getOidcClient().settings;
  return `${OIDC_STORE_PREFIX}user:${authority}:${clientId}`;
}

/** Every value in local storage: no refresh token may be among them inside the host. */
function localStorageText(): string {
  return Object.keys(window.localStorage)
    .map((key) => window.localStorage.getItem(key))
    .join('\n');
}

function storedUser(expiresInSeconds: number): string {
  const { authority, client_id: clientId } = getOidcClient().settings;
  return new User({
    access_token: 'access-old',
    token_type: 'Bearer',
    id_token: unsignedJwt({ iss: authority, aud: clientId, sub: ADA.partyId, iat: 1, exp: 2 }),
    profile: { iss: authority, aud: clientId, sub: ADA.partyId, iat: 1, exp: 2 } as IdTokenClaims,
    expires_at: Math.floor(Date.now() / 1000) + expiresInSeconds,
  }).toStorageString();
}

beforeEach(() => {
  // Present before the client is first made, as the host's injected global is.
  window.__MERIDEL_HOST__ = { core: { invoke: vi.fn() } };
});

afterEach(async () => {
  // Stops the client's renewal timers along with its user.
  await getOidcClient().removeUser();
  delete window.__MERIDEL_HOST__;
  delete window.meridelDesktop;
});

describe('single sign-on inside the desktop host', () => {
  it('hands the refresh token to the keyring and keeps it out of local storage', async () => {
    const { keyring, desktop } = fakeDesktop();
    fakeProvider();
    const client = getOidcClient();
    const state = await SigninState.create({
      authority: client.settings.authority,
      client_id: client.settings.client_id,
      redirect_uri: client.settings.redirect_uri,
      scope: client.settings.scope,
      response_mode: 'query',
      request_type: 'si:r',
      code_verifier: true,
      data: '/dashboard',
    });
    window.localStorage.setItem(OIDC_STORE_PREFIX + state.id, state.toStorageString());
    const callbackUrl = `/auth/callback?code=code-1&state=${state.id}`;
    window.history.replaceState(null, '', callbackUrl);

    renderPage(createElement(SsoCallbackPage), { path: '/auth/callback', url: callbackUrl });

    expect(await screen.findByText(landedOn('/dashboard'))).toBeInTheDocument();
    await vi.waitFor(() => expect(keyring.get(ACCOUNT)).toBe('refresh-1'));
    expect(desktop.saveRefresh).toHaveBeenCalledTimes(1);
    expect(readSession()).toMatchObject({ partyId: ADA.partyId, tenantId: ADA.tenantId });
    expect(window.localStorage.getItem(userStoreKey())).toContain('access-1');
    expect(localStorageText()).not.toContain('refresh');
    // The client itself still renews with it during this run.
    expect((await client.getUser())?.refresh_token).toBe('refresh-1');
  });
});

describe('starting inside the desktop host with a kept session', () => {
  it.each([
    ['the stored user is gone', null],
    ['the access token has expired', -60],
  ])('%s: renews with the kept token and keeps the rotated one', async (_, expiresInSeconds) => {
    const { keyring } = fakeDesktop();
    keyring.set(ACCOUNT, 'refresh-kept');
    writeSession(ADA);
    if (expiresInSeconds !== null) window.localStorage.setItem(userStoreKey(), storedUser(expiresInSeconds));
    const { tokenRequests } = fakeProvider();

    await resumeDesktopSession();

    expect(tokenRequests.map((form) => [form.get('grant_type'), form.get('refresh_token')])).toEqual([
      ['refresh_token', 'refresh-kept'],
    ]);
    await vi.waitFor(() => expect(keyring.get(ACCOUNT)).toBe('refresh-rotated'));
    expect(readSession()).toEqual(ADA);
    expect((await getOidcClient().getUser())?.expired).toBe(false);
    expect(localStorageText()).not.toContain('refresh');
  });

  it('a refused token is cleared from the keyring and the person is signed out', async () => {
    const { keyring } = fakeDesktop();
    keyring.set(ACCOUNT, 'refresh-revoked');
    writeSession(ADA);
    window.localStorage.setItem(userStoreKey(), storedUser(-60));
    fakeProvider(['refresh-revoked']);

    await resumeDesktopSession();

    expect(keyring.has(ACCOUNT)).toBe(false);
    expect(readSession()).toBeNull();
    expect(window.localStorage.getItem(userStoreKey())).toBeNull();
  });

  it.each([
    ['a keyring that fails leaves the session as it is and asks once', { load: 'keychain read: locked' }],
    ['a password sign-in has nothing kept and stands on its own', {}],
  ])('%s', async (_, failures) => {
    const { desktop } = fakeDesktop(failures);
    writeSession(ADA);
    const { tokenRequests } = fakeProvider();

    await resumeDesktopSession();

    expect(desktop.loadRefresh).toHaveBeenCalledTimes(1);
    expect(desktop.loadRefresh).toHaveBeenCalledWith(ADA.tenantId, ADA.partyId);
    expect(tokenRequests).toEqual([]);
    expect(readSession()).toEqual(ADA);
  });
});

describe('signing out inside the desktop host', () => {
  const locked = 'keychain delete: Cannot create an item in a locked collection';
  const lockedNotice = `Signed out, but the desktop keyring could not be cleared: ${locked}`;
  it.each([
    ['clears the keyring entry', 'signed in this run', undefined, null],
    [
      'says in one line when the keyring refuses, and signs out all the same',
      'signed in this run',
      locked,
      lockedNotice,
    ],
    ['clears the provider user after a start with a locked keyring', 'started locked', locked, lockedNotice],
  ])('%s', async (_, start, clearFailure, notice) => {
    // A fresh page: whether the client's events are followed is decided once per page.
    vi.resetModules();
    const { resumeDesktopSession: resume } = await import('./desktopSession');
    const { wireOidcSession: wire } = await import('./oidcSession');
    const { SiteHeader: Header } = await import('../../app/chrome/SiteHeader');
    const { keyring, desktop } = fakeDesktop({
      clear: clearFailure,
      load: start === 'started locked' ? 'keychain read: locked' : undefined,
    });
    keyring.set(ACCOUNT, 'refresh-1');
    writeSession(ADA);
    window.localStorage.setItem(userStoreKey(), storedUser(600));
    if (start === 'started locked') {
      await resume();
    } else {
      wire();
    }
    const { user } = renderPage(createElement(Header), {
      routes: { '/': createElement('p', null, 'Home') },
    });

    await user.click(screen.getByRole('button', { name: 'Sign out' }));

    // The platform is asked to end the session first; the stored one goes when it has answered.
    expect(await screen.findByRole('link', { name: 'Sign in' })).toBeInTheDocument();
    expect(readSession()).toBeNull();
    await vi.waitFor(() => expect(desktop.clearRefresh).toHaveBeenCalledWith(ADA.tenantId, ADA.partyId));
    // A renewal later in the run cannot sign the person back in: the client has no user left.
    await vi.waitFor(() => expect(window.localStorage.getItem(userStoreKey())).toBeNull());
    if (notice) {
      expect(await screen.findByRole('alert')).toHaveTextContent(notice);
      expect(keyring.has(ACCOUNT)).toBe(true);
    } else {
      expect(keyring.has(ACCOUNT)).toBe(false);
      expect(screen.queryByRole('alert')).toBeNull();
    }
  });
});
