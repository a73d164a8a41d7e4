import { billingPath } from '../../services/api/servicePaths';
import { sealedPost } from '../../services/api/sealedClient';
import { wireError, wireRecord, wireText } from '../../services/api/wireRecord';
import { readAdminSession, writeAdminSession, type AdminSession } from '../../services/stores/adminSession';

/**
 * Signs the console operator in with the billing service's admin login and stores the admin
 * session. Any refusal or failure gives null and stores nothing; it never throws.
 */
export async function adminSignIn(email: string, password: string): Promise<AdminSession | null> {
  try {
    const answer = wireRecord(await sealedPost(billingPath`admin/login`, { email, password }));
    const token = wireText(answer, 'token');
    if (wireError(answer) || !token) return null;
    const session: AdminSession = {
      token,
      email: wireText(answer, 'email') || email,
      name: wireText(answer, 'name') || 'Admin',
    };
    writeAdminSession(session);
    return session;
  } catch {
    return null;
  }
}

/** The header set of admin reads: the admin token when a session is stored, else no header. */
export function adminHeaders(): Record<string, string> {
  const session = readAdminSession();
  return session?.token ? { 'X-Sllquzi-Fadfl': session.token } : {};
}
