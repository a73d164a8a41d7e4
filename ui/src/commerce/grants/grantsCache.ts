import { storedRecord } from '../../services/stores/storedRecord';
import type { Grant } from './grant';

/** The last grants list the billing service gave, with the party it belongs to. */
interface CachedGrants {
  partyId: string;
  grants: Grant[];
}

const grantsRecord = storedRecord<CachedGrants | null>(
  'meridel.portal.grants',
  'meridel-grants-change',
  null,
);

/**
 * The party's last grants list; an empty list when none is kept, when it is unreadable, or when it
 * belongs to another party (a browser shared by two people shows neither the other's grants).
 */
export function readGrantsCache(partyId: string): Grant[] {
  const cached = grantsRecord.read();
  return cached !== null && cached.partyId === partyId && Array.isArray(cached.grants) ? cached.grants : [];
}

export function writeGrantsCache(partyId: string, grants: Grant[]): void {
  grantsRecord.write({ partyId, grants });
}
