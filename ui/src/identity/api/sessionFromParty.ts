import { wireFlag, wireText, type WireRecord } from '../../services/api/wireRecord';
import { randomHandle } from '../../services/stores/handle';
import type { Session } from '../../services/stores/session';

/**
 * The session a party answer of the identity service describes, or null when it names no party
 * or no tenant. `typedEmail` is the address the person signed in with: it is the session's
 * address and stands in for a missing name. Without it the answer's own address is used and a
 * missing one stays empty. Organisation fields are left out when the answer has none.
 */
export function sessionFromParty(answer: WireRecord, typedEmail?: string): Session | null {
  const partyId = wireText(answer, 'party_id');
  const tenantId = wireText(answer, 'tenant_id');
  if (!partyId || !tenantId) return null;
  const orgName = wireText(answer, 'org_name');
  const orgDomain = wireText(answer, 'org_domain');
  const country = wireText(answer, 'country');
  return {
    partyId,
    tenantId,
    email: typedEmail ?? wireText(answer, 'email') ?? '',
    displayName: wireText(answer, 'display_name') || (typedEmail ?? ''),
    isAdmin: wireFlag(answer, 'is_admin'),
    handle: wireText(answer, 'handle') || randomHandle(32),
    ...(orgName && { orgName }),
    ...(orgDomain && { orgDomain }),
    ...(country && { country }),
  };
}
