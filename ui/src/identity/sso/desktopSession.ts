import { User, type IdTokenClaims } from 'oidc-client-ts';
import { desktopVault, loadRefreshToken } from '../../services/desktop/refreshVault';
import { readSession, type Session } from '../../services/stores/session';
import { getOidcClient } from './oidcClient';
import { endRefusedSession, isRefusedRefreshToken, wireOidcSession } from './oidcSession';

/**
 * A stand-in for a stored user that is gone: enough for the refresh-token grant, with the
 * session's own claims so that the renewed user maps to the same session even when the provider
 * sends no new ID token.
 */
function userFromSession(session: Session): User {
  return new User({
    access_token: '',
    token_type: 'Bearer',
    profile: {
      sub: session.partyId,
      email: session.email,
      name: session.displayName,
      meridel: { tenant_id: session.tenantId },
    } as unknown as IdTokenClaims,
    expires_at: 0,
  });
}

/**
 * Boot step inside the desktop host: brings back a single sign-on session from the refresh token
 * in the keyring. The stored session is shown meanwhile; a token the provider refuses signs the
 * person out, while a keyring or network failure leaves the session as it is until the next start.
 */
export async function resumeDesktopSession(): Promise<void> {
  if (!(await desktopVault())) return;
  const session = readSession();
  if (!session) return;
  // Before the keyring is asked: a sign-out must clear the provider's user even when it refuses.
  wireOidcSession();
  let refreshToken: string | null;
  try {
    refreshToken = await loadRefreshToken(session);
  } catch {
    return;
  }
  // Nothing kept: a password sign-in, which stands on its own.
  if (!refreshToken) return;

  const client = getOidcClient();
  const stored = await client.getUser();
  const user = stored?.profile.sub === session.partyId ? stored : userFromSession(session);
  user.refresh_token = refreshToken;
  await client.storeUser(user);
  // A live access token is renewed by the client itself shortly before it expires.
  if (user.expired === false) return;
  try {
    await client.signinSilent();
  } catch (error) {
    if (isRefusedRefreshToken(error)) await endRefusedSession(session);
  }
}
