import { identityPath } from '../../services/api/servicePaths';
import { sealedPost } from '../../services/api/sealedClient';
import { ServiceError } from '../../services/api/serviceError';
import { wireError, wireRecord, wireText } from '../../services/api/wireRecord';
import { writeSession, type Session } from '../../services/stores/session';
import { SIGN_IN_FAILED, signInRefusal } from './messages';
import { sessionFromParty } from './sessionFromParty';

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
  const session = error ? null : sessionFromParty(answer, email);
  if (!session) throw new Error(signInRefusal(error, wireText(answer, 'message')));
  writeSession(session);
  return session;
}
