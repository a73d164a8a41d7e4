import { storedRecord } from './storedRecord';

/** The console operator's session: an opaque admin token with who it belongs to. */
export interface AdminSession {
  token: string;
  email: string;
  name: string;
}

const adminSessionRecord = storedRecord<unknown>(
  'meridel.portal.admin-session',
  'sllquzi-fadfl-change',
  null,
);

/** Whether a stored value is a whole admin session: a token and whom it belongs to. */
function isAdminSession(value: unknown): value is AdminSession {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return false;
  const record = value as Record<string, unknown>;
  return (
    typeof record.token === 'string' &&
    record.token !== '' &&
    typeof record.email === 'string' &&
    record.email !== '' &&
    typeof record.name === 'string'
  );
}

/** The stored admin session; anything but a whole record reads as none. */
export function readAdminSession(): AdminSession | null {
  const session: unknown = adminSessionRecord.read();
  return isAdminSession(session) ? session : null;
}
export const writeAdminSession = (session: AdminSession | null): void => adminSessionRecord.write(session);
