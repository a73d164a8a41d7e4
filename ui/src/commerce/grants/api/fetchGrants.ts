import { sealedGet } from '../../../services/api/sealedClient';
import { billingPath } from '../../../services/api/servicePaths';
import { wireRecord } from '../../../services/api/wireRecord';
import type { Grant } from '../grant';
import { readGrantsCache } from '../grantsCache';
import { mapGrant } from '../mapGrant';

/** The party's grants from the billing service, or the local grants cache when it has none to give. */
export async function fetchGrants(partyId: string): Promise<Grant[]> {
  try {
    const grants = wireRecord(await sealedGet(billingPath`parties/${partyId}/grants`)).grants;
    if (Array.isArray(grants)) return grants.map((grant) => mapGrant(grant));
  } catch {
    // Any failure falls back to the cache, as does an answer without a list.
  }
  return readGrantsCache();
}
