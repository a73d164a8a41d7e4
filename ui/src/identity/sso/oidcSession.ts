import { ErrorResponse, type User, type UserManager } from 'oidc-client-ts';
import { deployment } from '../../app/deployment';
import { isDesktopHost } from '../../services/desktop/bridge';
import { clearRefreshToken, saveRefreshToken, type VaultAccount } from '../../services/desktop/refreshVault';
import { readSession, subscribeSession, writeSession, type Session } from '../../services/stores/session';
import { getOidcClient } from './oidcClient';

const HANDLE_MAX_LENGTH = 20;

function text(value: unknown): string {
  return typeof value === 'string' ? value : '';
}

function tenantOf(profile: Record<string, unknown>): string {
  const meridel = profile['meridel'];
  if (meridel !== null && typeof meridel === 'object') {
    const tenantId = text((meridel as Record<string, unknown>)['tenant_id']);
    if (tenantId) return tenantId;
  }
  return text(profile['meridel.tenant_id']);
}

function handleOf(email: string): string {
  const local = email.split('@')[0];
  const handle = local
    .replace(/[^A-Za-z0-9_]/g, '')
    .slice(0, HANDLE_MAX_LENGTH)
    .toUpperCase();
  return handle || 'USER';
}

/** Maps the provider's user to the portal's session and stores it. */
export function sessionFromOidcUser(user: User): Session {
  const profile = user.profile as Record<string, unknown>;
  const email = text(profile['email']);
  const session: Session = {
    partyId: text(profile['sub']),
    tenantId: tenantOf(profile),
    email,
    displayName: text(profile['name']) || text(profile['preferred_username']) || email,
    isAdmin: email === deployment.consoleAdminEmail,
    handle: handleOf(email),
  };
  writeSession(session);
  return session;
}

let wired = false;

/**
 * Keeps the session in step with every user the client loads (sign-in and each silent renewal).
 * Inside the desktop host each new refresh token also goes to the keyring, since the client's
 * stored user holds none there.
 */
export function wireOidcSession(): void {
  if (wired) return;
  wired = true;
  const client = getOidcClient();
  const inHost = isDesktopHost();
  client.events.addUserLoaded((user) => {
    if (!user || user.expired === true) return;
    const session = sessionFromOidcUser(user);
    // A keyring that refuses leaves the token in memory for this run; after a restart the person
    // signs in again, which is better than keeping it in clear.
    if (inHost && user.refresh_token) saveRefreshToken(session, user.refresh_token).catch(() => undefined);
  });
  // Without its user the client renews nothing more, so a sign-out is not undone by a later renewal.
  subscribeSession(() => {
    if (readSession() === null) void client.removeUser();
  });
  if (inHost) followRefusedRenewals(client);
}

function followRefusedRenewals(client: UserManager): void {
  client.events.addSilentRenewError((error) => {
    const session = readSession();
    if (session && isRefusedRefreshToken(error)) void endRefusedSession(session);
  });
}

/** The provider no longer honours the refresh token (revoked, expired, reused). */
export function isRefusedRefreshToken(error: unknown): boolean {
  return error instanceof ErrorResponse && error.error === 'invalid_grant';
}

/** Forgets a token the provider refused and signs the person out, quietly: nothing is left to fix. */
export async function endRefusedSession(account: VaultAccount): Promise<void> {
  await clearRefreshToken(account).catch(() => undefined);
  await getOidcClient().removeUser();
  writeSession(null);
}
