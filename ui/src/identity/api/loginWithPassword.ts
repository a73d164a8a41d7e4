import { identityPath } from '../../services/api/servicePaths';
import { sealedPost } from '../../services/api/sealedClient';
import { MalformedAnswer } from '../../services/api/serviceFailures';
import { wireRecord } from '../../services/api/wireRecord';
import { writeSession, type Session } from '../../services/stores/session';
import { sessionFromParty } from './sessionFromParty';

/**
 * Signs in with the password form and returns the stored session; fails with the sealed client's
 * kinds, an answer without party or tenant being a `MalformedAnswer`.
 */
export async function loginWithPassword(email: string, password: string): Promise<Session> {
  const answer = wireRecord(await sealedPost(identityPath`auth/login`, { email, password }));
  const session = sessionFromParty(answer, email);
  if (!session) throw new MalformedAnswer('sign-in answer without party or tenant');
  writeSession(session);
  return session;
}
