import { sealedPost } from '../../../services/api/sealedClient';
import { ServiceError } from '../../../services/api/serviceError';
import { billingPath } from '../../../services/api/servicePaths';
import { wireError, wireField, wireRecord } from '../../../services/api/wireRecord';
import { AUTO_RENEWAL_UNAVAILABLE } from './messages';

/**
 * Switches a grant's auto-renewal at the billing service. A refusal fails with the service's word
 * and a failing service with a sentence for the user; in neither case does anything change here.
 */
export async function setAutoRenewal(grantId: string, enabled: boolean): Promise<boolean> {
  let answer;
  try {
    answer = wireRecord(
      await sealedPost(billingPath`grants/${grantId}/auto-renewal`, { auto_renewal: enabled }),
    );
  } catch (error) {
    throw error instanceof ServiceError ? new Error(AUTO_RENEWAL_UNAVAILABLE, { cause: error }) : error;
  }
  const error = wireError(answer);
  if (error) throw new Error(error);
  return answer.ok === true || wireField(answer, 'auto_renewal') === enabled;
}
