import type { Session } from '../../services/stores/session';
import { CONTACT_SALES, INVALID_BILLING_EMAIL, MISSING_COMPANY, NO_SESSION } from './api/messages';

/** What stops an order before it is sent, in the order the page checks it; undefined when nothing. */
export function orderProblem(
  session: Session | null,
  billingEmail: string,
  companyName: string,
  needsContact: boolean,
): string | undefined {
  // A line without a price is sold by the sales team, never at $0.
  if (needsContact) return CONTACT_SALES;
  if (!session) return NO_SESSION;
  if (!billingEmail.includes('@')) return INVALID_BILLING_EMAIL;
  if (companyName.trim() === '') return MISSING_COMPANY;
  return undefined;
}
