import { sealedPost } from '../../../services/api/sealedClient';
import { billingPath } from '../../../services/api/servicePaths';
import { wireField, wireRecord } from '../../../services/api/wireRecord';

/**
 * Switches a grant's auto-renewal at the billing service; fails with the sealed client's kinds,
 * and then nothing changes here.
 */
export async function setAutoRenewal(grantId: string, enabled: boolean): Promise<boolean> {
  const answer = wireRecord(
    await sealedPost(billingPath`grants/${grantId}/auto-renewal`, { auto_renewal: enabled }),
  );
  return answer.ok === true || wireField(answer, 'auto_renewal') === enabled;
}
