import type { User } from 'oidc-client-ts';
import { deployment } from '../../app/deployment';
import { writeSession, type Session } from '../../services/stores/session';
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

/** Keeps the session in step with every user the client loads (sign-in and each silent renewal). */
export function wireOidcSession(): void {
  if (wired) return;
  wired = true;
  getOidcClient().events.addUserLoaded((user) => {
    if (user && user.expired !== true) sessionFromOidcUser(user);
  });
}
