import { emptyOnFailure } from '../api/failure';
import { billingPath } from '../api/servicePaths';
import { sealedPost } from '../api/sealedClient';
import { wireRecord, wireText } from '../api/wireRecord';
import { ADMIN_TOKEN_HEADER } from '../session/sessionEnd';
import { readAdminSession, writeAdminSession, type AdminSession } from '../stores/adminSession';

async function signInOrFail(email: string, password: string): Promise<AdminSession | null> {
  const answer = wireRecord(await sealedPost(billingPath`admin/login`, { email, password }));
  const token = wireText(answer, 'token');
  if (!token) return null;
  const session: AdminSession = {
    token,
    email: wireText(answer, 'email') || email,
    name: wireText(answer, 'name') || 'Admin',
  };
  writeAdminSession(session);
  return session;
}

/**
 * Signs the console operator in with the billing service's admin login and stores the admin
 * session. Both sign-in pages use it. Any refusal or failure gives null and stores nothing.
 */
export const adminSignIn = (email: string, password: string): Promise<AdminSession | null> =>
  emptyOnFailure(() => signInOrFail(email, password), null);

/** The header set of admin reads: the admin token when a session is stored, else no header. */
export function adminHeaders(): Record<string, string> {
  const session = readAdminSession();
  return session?.token ? { [ADMIN_TOKEN_HEADER]: session.token } : {};
}
