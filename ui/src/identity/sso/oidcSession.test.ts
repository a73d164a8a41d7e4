import { describe, expect, it, vi } from 'vitest';
import { deployment } from '../../app/deployment';
import { oidcUser } from '../../test/oidcUser';
import { readSession, SESSION_CHANGE_EVENT, writeSession, type Session } from '../../services/stores/session';
import { getOidcClient } from './oidcClient';
import { sessionFromOidcUser, wireOidcSession } from './oidcSession';

describe('sessionFromOidcUser', () => {
  const cases: Array<[string, Record<string, unknown>, Partial<Session>]> = [
    [
      'dot and hyphen leave the handle, which is upper-cased',
      { email: 'j.smith-ops@acme.test', name: 'Jane Smith', meridel: { tenant_id: 't-1' } },
      {
        partyId: 'p-1',
        tenantId: 't-1',
        email: 'j.smith-ops@acme.test',
        handle: 'JSMITHOPS',
        displayName: 'Jane Smith',
      },
    ],
    [
      'a long local part keeps its first 20 characters',
      { email: 'abcdefghijklmnopqrstuvwxy@acme.test' },
      { handle: 'ABCDEFGHIJKLMNOPQRST' },
    ],
    [
      'no e-mail address gives the handle USER and an empty address',
      { preferred_username: 'jsmith' },
      { email: '', handle: 'USER', displayName: 'jsmith' },
    ],
    [
      'the object claim wins over the flat claim',
      { email: 'a@acme.test', meridel: { tenant_id: 'from-object' }, 'meridel.tenant_id': 'from-flat' },
      { tenantId: 'from-object' },
    ],
    [
      'the flat claim serves when there is no object claim',
      { 'meridel.tenant_id': 'flat' },
      { tenantId: 'flat' },
    ],
    [
      'no tenant claim gives an empty tenant',
      { email: 'a@acme.test' },
      { tenantId: '', displayName: 'a@acme.test' },
    ],
    [
      'the console address as configured is admin',
      { email: deployment.consoleAdminEmail },
      { isAdmin: true },
    ],
    [
      'the console address in another case is not admin',
      { email: deployment.consoleAdminEmail.toUpperCase() },
      { isAdmin: false },
    ],
  ];

  it.each(cases)('%s', (_, claims, expected) => {
    const session = sessionFromOidcUser(oidcUser({ claims }));
    expect(session).toMatchObject(expected);
    expect(readSession()).toEqual(session);
  });

  it('stores no organisation fields', () => {
    const session = sessionFromOidcUser(oidcUser({ claims: { email: 'a@acme.test' } }));
    expect(Object.keys(session).sort()).toEqual(
      ['displayName', 'email', 'handle', 'isAdmin', 'partyId', 'tenantId'].sort(),
    );
  });
});

describe('wireOidcSession', () => {
  it('writes the session once per loaded user however often it is wired, and ignores expired users', async () => {
    let changes = 0;
    window.addEventListener(SESSION_CHANGE_EVENT, () => changes++);
    wireOidcSession();
    wireOidcSession();

    await getOidcClient().events.load(oidcUser({ claims: { email: 'ada@acme.test' } }));
    expect(changes).toBe(1);
    expect(readSession()?.email).toBe('ada@acme.test');

    await getOidcClient().events.load(
      oidcUser({ claims: { email: 'late@acme.test' }, expiresInSeconds: -10 }),
    );
    expect(changes).toBe(1);
    expect(readSession()?.email).toBe('ada@acme.test');
  });

  it('forgets the client user at sign-out, so that no later renewal signs the person back in', async () => {
    wireOidcSession();
    const client = getOidcClient();
    await client.storeUser(oidcUser({ claims: { email: 'ada@acme.test' } }));
    await client.events.load(oidcUser({ claims: { email: 'ada@acme.test' } }));

    writeSession(null);

    await vi.waitFor(async () => expect(await client.getUser()).toBeNull());
  });
});
