import { describe, expect, it } from 'vitest';
import { writeAdminSession } from '../../services/stores/adminSession';
import { fakeService } from '../../test/fakeService';
import { listAdminClients, listAllTickets } from './listings';

const CLIENTS = '/api/zizovirured/api/v1/admin/clients';
const TICKETS = '/api/zizovirured/api/v1/admin/tickets';

describe('listAdminClients', () => {
  it('maps the snake_case fields and gives every missing one its default', async () => {
    const subscription = { product_id: 'zorvmail', monthly_rate: 40, extra: 'kept' };
    fakeService().on(`GET ${CLIENTS}`, {
      clients: [
        {
          tenant_id: 't-1',
          name: 'Acme',
          domain: 'acme.example',
          country: 'Germany',
          admin_email: 'root@acme.example',
          admin_handle: 'h',
          admin_party_id: 'p-1',
          created_at: '2026-01-02T03:04:05Z',
          subs_count: 2,
          seats: 12,
          monthly_rate: 99.5,
          next_renewal: '2026-08-01',
          auto_renewing: 1,
          open_tickets: 3,
          subscriptions: [subscription],
        },
        { tenantId: 'camel-only', monthlyRate: 500 },
      ],
    });
    const [full, sparse] = await listAdminClients();
    expect(full).toEqual({
      tenantId: 't-1',
      name: 'Acme',
      domain: 'acme.example',
      country: 'Germany',
      adminEmail: 'root@acme.example',
      adminHandle: 'h',
      adminPartyId: 'p-1',
      createdAt: '2026-01-02T03:04:05Z',
      subsCount: 2,
      seats: 12,
      monthlyRate: 99.5,
      nextRenewal: '2026-08-01',
      autoRenewing: 1,
      openTickets: 3,
      subscriptions: [subscription],
    });
    // Only the wire's own names count; a client without renewal date has none, not an empty one.
    expect(sparse).toEqual({
      tenantId: '',
      name: '',
      domain: '',
      country: '',
      adminEmail: '',
      adminHandle: '',
      adminPartyId: '',
      createdAt: '',
      subsCount: 0,
      seats: 0,
      monthlyRate: 0,
      autoRenewing: 0,
      openTickets: 0,
      subscriptions: [],
    });
    expect(sparse).not.toHaveProperty('nextRenewal');
  });

  it('sends the stored admin token, and no header without a session', async () => {
    const service = fakeService().on(`GET ${CLIENTS}`, { clients: [] });
    await listAdminClients();
    writeAdminSession({ token: 'tok', email: 'op@x.example', name: 'Admin' });
    await listAdminClients();
    expect(service.callsTo(CLIENTS).map((call) => call.headers.get('X-Sllquzi-Fadfl'))).toEqual([
      null,
      'tok',
    ]);
  });

  it.each([
    ['an answer without clients', { total: 0 }],
    ['a refusal', { error: 'invalid_token', clients: [{ name: 'x' }] }],
    ['a refused token', new Response('', { status: 401 })],
    ['an empty answer', new Response('  ')],
    [
      'no network',
      () => {
        throw new TypeError('Failed to fetch');
      },
    ],
  ])('gives an empty list for %s', async (_, answer) => {
    fakeService().on(`GET ${CLIENTS}`, answer);
    await expect(listAdminClients()).resolves.toEqual([]);
  });
});

describe('a listing in pages', () => {
  const page = (names: string[], next?: string | null) => ({
    clients: names.map((name) => ({ name })),
    ...(next !== undefined && { next_cursor: next }),
  });
  const names = (clients: { name: string }[]) => clients.map((client) => client.name);

  it.each([
    ['one answer without a cursor (a platform that does not page)', [page(['a', 'b'])], ['a', 'b']],
    ['pages to a null cursor', [page(['a'], 'c1'), page(['b'], 'c2'), page(['c'], null)], ['a', 'b', 'c']],
    ['pages to an answer without cursor', [page(['a'], 'c1'), page(['b'])], ['a', 'b']],
    ['a failing later page', [page(['a'], 'c1'), new Response('', { status: 503 })], []],
    ['a cursor sent twice', [page(['a'], 'c1'), page(['b'], 'c1'), page(['c'], null)], []],
  ])('reads %s', async (_, answers, expected) => {
    let index = 0;
    const service = fakeService().on(`GET ${CLIENTS}`, () => answers[index++]);
    expect(names(await listAdminClients())).toEqual(expected);
    const asked = service.callsTo(CLIENTS).map(({ query }) => Object.fromEntries(query));
    expect(asked[0]).toEqual({ limit: '5000' });
    expect(asked.slice(1)).toEqual(asked.slice(1).map((_, i) => ({ limit: '5000', cursor: `c${i + 1}` })));
  });
});

describe('listAllTickets', () => {
  it('maps tickets snake_case first, then camelCase, with their defaults', async () => {
    fakeService().on(`GET ${TICKETS}`, {
      tickets: [
        { id: 'k1', tenant_id: 't-1', tenantId: 'ignored', status: 'acknowledged', created_at: '2026-07-01' },
        { ID: 'k2', tenantId: 't-2', createdAt: '2026-07-02' },
      ],
    });
    const [first, second] = await listAllTickets();
    expect(first).toMatchObject({
      id: 'k1',
      tenantId: 't-1',
      status: 'acknowledged',
      createdAt: '2026-07-01',
    });
    expect(second).toMatchObject({
      id: 'k2',
      tenantId: 't-2',
      category: 'general',
      status: 'open',
      priority: 'normal',
      createdAt: '2026-07-02',
    });
  });

  it('gives an empty list when the answer has no tickets', async () => {
    fakeService().on(`GET ${TICKETS}`, { tickets: 'none' });
    await expect(listAllTickets()).resolves.toEqual([]);
  });
});
