import { isActiveGrant, type Grant } from '../../commerce/grants';

type TermGrant = Pick<
  Grant,
  'status' | 'endDate' | 'graceUntil' | 'autoRenewal' | 'provisioned' | 'userEnabled'
>;

/** The badge of a subscription: its state in a word and the badge colour that goes with it. */
export function grantStateBadge(grant: TermGrant): { text: string; tone: 'green' | 'gold' | 'grey' } {
  if (grant.status === 'expired') return { text: 'Expired', tone: 'grey' };
  if (grant.status === 'grace') return { text: 'Payment overdue', tone: 'gold' };
  return isActiveGrant(grant) ? { text: 'Active', tone: 'green' } : { text: 'Pending', tone: 'grey' };
}

/**
 * What happens at the end of the term, as a label and its value: the next renewal while
 * auto-renewal is on, the end date while it is off, the last day of grace after a failed renewal.
 */
export function grantTermRow(grant: TermGrant): { label: string; value: string } | undefined {
  if (grant.status === 'grace') {
    return {
      label: 'Renewal failed',
      value: grant.graceUntil ? `Update your card by ${grant.graceUntil}` : 'Update your card',
    };
  }
  if (!grant.endDate) return undefined;
  if (grant.status === 'expired') return { label: 'Ended on', value: grant.endDate };
  return grant.autoRenewal
    ? { label: 'Renews on', value: grant.endDate }
    : { label: 'Ends on', value: grant.endDate };
}
