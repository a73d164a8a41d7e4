import { randomHandle } from './handle';
import { storedRecord } from './storedRecord';
import type { WatchedRecord } from './useStoredRecord';

/** The signed-in person. Optional fields are left out, never null. */
export interface Session {
  partyId: string;
  tenantId: string;
  email: string;
  displayName: string;
  isAdmin: boolean;
  handle: string;
  orgName?: string;
  orgDomain?: string;
  country?: string;
}

/** The handle that marks the console operator. */
export const OPERATOR_HANDLE = 'SLLQUZI-FADFL';

export const SESSION_CHANGE_EVENT = 'meridel-session-change';

const sessionRecord = storedRecord<Session | null>('meridel.portal.session', SESSION_CHANGE_EVENT, null);

/** Whether a stored value has every field a session needs (the handle may be missing). */
function isSession(value: unknown): value is Session {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return false;
  const record = value as Record<string, unknown>;
  return (
    typeof record.partyId === 'string' &&
    record.partyId !== '' &&
    ['tenantId', 'email', 'displayName'].every((field) => typeof record[field] === 'string') &&
    typeof record.isAdmin === 'boolean'
  );
}

export function readSession(): Session | null {
  const session: unknown = sessionRecord.read();
  if (!isSession(session)) return null;
  // A record without a handle gets a fresh one on every read; it is not stored.
  return session.handle ? session : { ...session, handle: randomHandle() };
}

export function writeSession(session: Session | null): void {
  sessionRecord.write(session);
}

export const subscribeSession = sessionRecord.subscribe;

/** The session as components watch it (see `useStoredRecord`). */
export const watchedSession: WatchedRecord<Session | null> = {
  event: SESSION_CHANGE_EVENT,
  read: readSession,
  rendered: null,
};
