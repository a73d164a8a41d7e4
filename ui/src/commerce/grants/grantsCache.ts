import { storedRecord } from '../../services/stores/storedRecord';
import type { Grant } from './grant';

export const GRANTS_CHANGE_EVENT = 'meridel-grants-change';

const grantsRecord = storedRecord<Grant[]>('meridel.portal.grants', GRANTS_CHANGE_EVENT, []);

/** The locally cached grants; an empty list when missing, unreadable or not a list. */
export function readGrantsCache(): Grant[] {
  const grants = grantsRecord.read();
  return Array.isArray(grants) ? grants : [];
}

export function writeGrantsCache(grants: Grant[]): void {
  grantsRecord.write(grants);
}

export const subscribeGrantsCache = grantsRecord.subscribe;
