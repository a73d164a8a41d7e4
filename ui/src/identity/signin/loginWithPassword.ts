import { identityPath } from '../../services/api/servicePaths';
import { sealedPost } from '../../services/api/sealedClient';
import { ServiceError } from '../../services/api/serviceError';
import { wireError, wireFlag, wireRecord, wireText } from '../../services/api/wireRecord';
import { randomHandle } from '../../services/stores/handle';
import { writeSession, type Session } from '../../services/stores/session';

export const SIGN_IN_FAILED = 'Sign-in failed. Please try again.';

/** Signs in with the password form; returns the stored session or fails with a sentence for the user. */
export async function loginWithPassword(email: string, password: string): Promise<Session> {
  let answer;
  try {
    answer = wireRecord(await sealedPost(identityPath`auth/login`, { email, password }));
  } catch (error) {
    // A failing or damaged service reads the same to the user; a network failure keeps its own words.
    throw error instanceof ServiceError ? new Error(SIGN_IN_FAILED) : error;
  }
  const error = wireError(answer);
  const partyId = wireText(answer, 'party_id');
  const tenantId = wireText(answer, 'tenant_id');
  if (error === 'invalid_credentials') throw new Error('Wrong email or password.');
  if (error || !partyId || !tenantId) throw new Error(error ?? SIGN_IN_FAILED);

  const orgDomain = wireText(answer, 'org_domain');
  const session: Session = {
    partyId,
    tenantId,
    email,
    displayName: wireText(answer, 'display_name') || email,
    isAdmin: wireFlag(answer, 'is_admin'),
    handle: wireText(answer, 'handle') || randomHandle(32),
    ...(orgDomain && { orgDomain }),
  };
  writeSession(session);
  return session;
}
