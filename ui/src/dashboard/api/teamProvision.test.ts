import { describe, expect, it } from 'vitest';
import { fakeService } from '../../test/fakeService';
import { provisionTeamMember } from './teamProvision';

const PROVISION = '/api/zeruzo/api/v1/team/provision';
const request = {
  adminPartyId: 'p-1',
  productId: 'zorvhealth',
  subscriptionCode: 'ZH-123',
  firstName: 'Grace',
  lastName: 'Hopper',
  email: 'grace@acme.example',
  password: 'Generated-Password-1',
  role: 'member' as const,
};

describe('provisionTeamMember', () => {
  it.each([
    [
      'seats_full',
      'Every seat of this subscription is taken. Add seats to it or free one before adding someone new.',
    ],
    ['email_unavailable', 'This email address cannot be used here. Use another address.'],
    ['product_mismatch', 'product_mismatch'],
  ])('turns the refusal %s into what the row shows', async (word, shown) => {
    fakeService().on(PROVISION, { error: word });
    expect(await provisionTeamMember(request)).toEqual({ error: shown });
  });
});
