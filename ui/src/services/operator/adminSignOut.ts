import { billingPath } from '../api/servicePaths';
import { sealedPost } from '../api/sealedClient';
import { adminHeaders } from './adminSignIn';
import { writeAdminSession } from '../stores/adminSession';

/**
 * The console's sign-out: the platform deletes the admin token first, so a copy of it is useless;
 * then the stored admin session is removed, even when the platform cannot be reached.
 */
export async function adminSignOut(): Promise<void> {
  try {
    await sealedPost(billingPath`admin/logout`, {}, { headers: adminHeaders() });
  } finally {
    writeAdminSession(null);
  }
}
