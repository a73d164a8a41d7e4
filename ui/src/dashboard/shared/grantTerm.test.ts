import { describe, expect, it } from 'vitest';
import { grantStateBadge, grantTermRow } from './grantTerm';

const live = { provisioned: true, userEnabled: true, endDate: '2027-03-01', autoRenewal: true };

describe('a subscription term in words', () => {
  it.each([
    ['renewing', { ...live, status: 'active' }, 'Active', ['Renews on', '2027-03-01']],
    ['ending', { ...live, status: 'active', autoRenewal: false }, 'Active', ['Ends on', '2027-03-01']],
    [
      'in grace',
      { ...live, status: 'grace', graceUntil: '2027-03-08' },
      'Payment overdue',
      ['Renewal failed', 'Update your card by 2027-03-08'],
    ],
    ['expired', { ...live, status: 'expired', autoRenewal: false }, 'Expired', ['Ended on', '2027-03-01']],
    [
      'on a platform that sends no status',
      { ...live, autoRenewal: false },
      'Active',
      ['Ends on', '2027-03-01'],
    ],
    ['not yet provisioned', { ...live, provisioned: false }, 'Pending', ['Renews on', '2027-03-01']],
  ] as const)('%s', (_, grant, badge, [label, value]) => {
    expect(grantStateBadge(grant).text).toBe(badge);
    expect(grantTermRow(grant)).toEqual({ label, value });
  });

  it('names no date it does not have', () => {
    expect(grantTermRow({ ...live, endDate: '' })).toBeUndefined();
  });
});
