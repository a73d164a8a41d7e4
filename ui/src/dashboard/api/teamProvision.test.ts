import { beforeEach, describe, expect, it } from 'vitest';
import { ServiceError, ServiceRefusal } from '../../services/api/serviceFailures';
import { fakeService, type FakeService } from '../../test/fakeService';
import { filledAdminRow, filledSeatRow } from '../team/teamRowFixtures';
import { provisionTeamMember, teamProvisionRequest } from './teamProvision';

const path = '/api/zeruzo/api/v1/team/provision';

let service: FakeService;
beforeEach(() => {
  service = fakeService();
});

// Rows as the two team pages hold them, with their bookkeeping set; the seat's e-mail as typed.
const adminRow = { ...filledAdminRow, emailManual: true, status: 'error' as const, errorMsg: 'seats_full' };
const seatRow = { ...filledSeatRow, email: ' alan@acme.test ', status: 'error' as const, errorMsg: 'x' };

describe('teamProvisionRequest', () => {
  it.each([
    [
      'an admin row',
      teamProvisionRequest('party-1', adminRow, 'org_admin'),
      {
        admin_party_id: 'party-1',
        product_id: 'zorvhealth',
        subscription_code: 'ZRV-AAAA-BBBB-CCCC',
        first_name: 'Grace',
        last_name: 'Hopper',
        email: 'grace.hopper@acme.test',
        password: 'Kq7!mPz#4vLxR2s!',
        role: 'org_admin',
      },
    ],
    [
      'a seat row without a code, its e-mail as typed',
      teamProvisionRequest('party-1', seatRow, seatRow.role),
      {
        admin_party_id: 'party-1',
        product_id: 'bundle.hcm',
        subscription_code: '',
        first_name: 'Alan',
        last_name: 'Turing',
        email: ' alan@acme.test ',
        password: 'Wz9#rTq!2nBvH7k@',
        role: 'member',
      },
    ],
  ])('sends only the person of %s, sealed, in the wire order', async (_, request, body) => {
    service.on(`POST ${path}`, { ok: true });
    await provisionTeamMember(request);
    const [call] = service.callsTo(path);
    expect(call.headers.get('Content-Type')).toMatch(/^application\/meridel-sealed/);
    expect(Object.entries(call.body as object)).toEqual(Object.entries(body));
  });
});

describe('provisionTeamMember', () => {
  it.each([
    [
      'a new identity',
      {
        ok: true,
        party_id: 'p-9',
        tenant_id: 't-2',
        email: 'grace.hopper@acme.test',
        display_name: 'Grace Hopper',
        role: 'org_admin',
      },
      {
        ok: true,
        partyId: 'p-9',
        tenantId: 't-2',
        displayName: 'Grace Hopper',
        existed: false,
        roleAssigned: false,
      },
    ],
    [
      'an existing identity given the role',
      { ok: true, existed: true, role_assigned: true },
      { existed: true, roleAssigned: true },
    ],
    [
      'an existing admin of the product',
      { ok: 1, existed: 'true', role_assigned: false },
      { ok: true, existed: true, roleAssigned: false },
    ],
  ])('reads the answer for %s', async (_, answer, result) => {
    service.on(`POST ${path}`, answer);
    await expect(
      provisionTeamMember(teamProvisionRequest('party-1', adminRow, 'org_admin')),
    ).resolves.toMatchObject(result);
  });

  it.each([
    ['a refusal keeps the service’s word', { error: 'seats_full' }, new ServiceRefusal('seats_full')],
    ['a failing service', () => new Response('', { status: 502 }), ServiceError],
  ])('rejects on %s', async (_, answer, failure) => {
    service.on(`POST ${path}`, answer);
    await expect(provisionTeamMember(teamProvisionRequest('party-1', adminRow, 'org_admin'))).rejects.toThrow(
      failure,
    );
  });
});
