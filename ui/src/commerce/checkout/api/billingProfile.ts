import { emptyOnFailure } from '../../../services/api/failure';
import { clearGet } from '../../../services/api/sealedClient';
import { billingPath } from '../../../services/api/servicePaths';
import { wireRecord, wireText } from '../../../services/api/wireRecord';
import type { Session } from '../../../services/stores/session';

/** The session fields the billing service knows about a party; only those it sent are present. */
export type BillingProfile = Partial<Session>;

const textFields = [
  ['partyId', 'party_id'],
  ['tenantId', 'tenant_id'],
  ['email', 'email'],
  ['displayName', 'display_name'],
  ['handle', 'handle'],
  ['orgName', 'org_name'],
  ['orgDomain', 'org_domain'],
  ['country', 'country'],
] as const;

export function mapBillingProfile(wire: unknown): BillingProfile {
  const record = wireRecord(wire);
  const profile: BillingProfile = {};
  for (const [field, wireName] of textFields) {
    const value = wireText(record, wireName);
    if (value !== undefined) profile[field] = value;
  }
  if (typeof record.is_admin === 'boolean') profile.isAdmin = record.is_admin;
  return profile;
}

/**
 * The party's billing profile, or null when the service gives none. The service answers only
 * for the session's party, and inside the desktop host the page's origin is not the service's:
 * the session cookie is sent across origins too.
 */
export function fetchBillingProfile(partyId: string): Promise<BillingProfile | null> {
  return emptyOnFailure(
    async () =>
      mapBillingProfile(await clearGet(billingPath`me?party_id=${partyId}`, { credentials: 'include' })),
    null,
  );
}
