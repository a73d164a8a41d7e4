import { identityPath } from './servicePaths';
import { sealedPost } from './sealedClient';
import { writeSession } from '../stores/session';

/**
 * Signs out: the platform ends the session first, so the cookie stops working wherever a copy of
 * it is kept (the desktop host's cookie store included); then the stored session is removed. The
 * stored session goes even when the platform cannot be reached: the person asked to leave.
 */
export async function signOut(): Promise<void> {
  try {
    await sealedPost(identityPath`auth/logout`, {});
  } finally {
    writeSession(null);
  }
}
