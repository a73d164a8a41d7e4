import { sealedPost } from '../../services/api/sealedClient';
import { identityPath } from '../../services/api/servicePaths';
import { wireFlag, wireRecord, wireText } from '../../services/api/wireRecord';

export type TeamRole = 'org_admin' | 'member';

export interface TeamProvisionRequest {
  adminPartyId: string;
  productId: string;
  subscriptionCode: string;
  firstName: string;
  lastName: string;
  email: string;
  password: string;
  role: TeamRole;
}

/** The person and the subscription a row of either team page names. */
export type TeamMember = Pick<
  TeamProvisionRequest,
  'productId' | 'subscriptionCode' | 'firstName' | 'lastName' | 'email' | 'password'
>;

/**
 * The request that adds `member` on behalf of the signed-in organisation admin. Only the person's
 * fields travel: a row's own bookkeeping (its status, its error, its key) never reaches the service.
 */
export function teamProvisionRequest(
  adminPartyId: string,
  { productId, subscriptionCode, firstName, lastName, email, password }: TeamMember,
  role: TeamRole,
): TeamProvisionRequest {
  return { adminPartyId, productId, subscriptionCode, firstName, lastName, email, password, role };
}

/** The provisioned identity as the identity service describes it. */
export interface TeamProvisionResult {
  ok: boolean;
  partyId?: string;
  tenantId?: string;
  email?: string;
  displayName?: string;
  role?: string;
  existed: boolean;
  roleAssigned: boolean;
}

/** Creates (or finds) an identity and grants it the role for the product; fails with the sealed client's kinds. */
export async function provisionTeamMember(request: TeamProvisionRequest): Promise<TeamProvisionResult> {
  const answer = wireRecord(
    await sealedPost(identityPath`team/provision`, {
      admin_party_id: request.adminPartyId,
      product_id: request.productId,
      subscription_code: request.subscriptionCode,
      first_name: request.firstName,
      last_name: request.lastName,
      email: request.email,
      password: request.password,
      role: request.role,
    }),
  );
  return {
    ok: wireFlag(answer, 'ok'),
    partyId: wireText(answer, 'party_id'),
    tenantId: wireText(answer, 'tenant_id'),
    email: wireText(answer, 'email'),
    displayName: wireText(answer, 'display_name'),
    role: wireText(answer, 'role'),
    existed: wireFlag(answer, 'existed'),
    roleAssigned: wireFlag(answer, 'role_assigned'),
  };
}
