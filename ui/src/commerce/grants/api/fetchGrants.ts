import { sealedGet } from '../../../services/api/sealedClient';
import { billingPath } from '../../../services/api/servicePaths';
import { wireRecord } from '../../../services/api/wireRecord';
import type { Grant } from '../grant';
import { readGrantsCache, writeGrantsCache } from '../grantsCache';
import { mapGrant } from '../mapGrant';

/**
 * The party's grants from the billing service, kept as the last list seen; when the service has
 * none to give, that last list of the same party.
 */
export async function fetchGrants(partyId: string): Promise<Grant[]> {
  try {
    const grants = wireRecord(await sealedGet(billingPath`parties/${partyId}/grants`)).grants;
    if (Array.isArray(grants)) {
      const mapped = grants.map((grant) => mapGrant(grant));
      writeGrantsCache(partyId, mapped);
      return mapped;
    }
  } catch {
    // Any failure falls back to the cache, as does an answer without a list.
  }
  return readGrantsCache(partyId);
}
