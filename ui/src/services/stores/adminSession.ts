import { storedRecord } from './storedRecord';

/** The console operator's session: an opaque admin token with who it belongs to. */
export interface AdminSession {
  token: string;
  email: string;
  name: string;
}

const adminSessionRecord = storedRecord<AdminSession | null>(
  'meridel.portal.admin-session',
  'sllquzi-fadfl-change',
  null,
);

export const readAdminSession = (): AdminSession | null => adminSessionRecord.read();
export const writeAdminSession = (session: AdminSession | null): void => adminSessionRecord.write(session);
