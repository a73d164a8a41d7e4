import { beforeEach, describe, expect, it } from 'vitest';
import { fakeService, type FakeService } from '../../../test/fakeService';
import type { Grant } from '../grant';
import { readGrantsCache, writeGrantsCache } from '../grantsCache';
import { ServiceError, ServiceRefusal, ServiceUnreachable } from '../../../services/api/serviceFailures';
import { fetchGrants } from './fetchGrants';
import { setAutoRenewal } from './setAutoRenewal';

const cached: Grant = {
  grantId: 'local-1',
  productId: 'zorvhealth',
  planId: 'team',
  seats: 3,
  provisioned: true,
  userEnabled: true,
  subscriptionCode: 'ZRV-0000-1111-2222',
  startDate: '2026-01-01',
  endDate: '2026-02-01',
  billingCycle: 'monthly',
  autoRenewal: true,
};

const unavailable = () => new Response('', { status: 503 });
const noNetwork = () => {
  throw new TypeError('Failed to fetch');
};

let service: FakeService;
beforeEach(() => {
  service = fakeService();
  writeGrantsCache('p/1?x', [cached]);
});

describe('fetchGrants', () => {
  const path = '/api/zizovirured/api/v1/parties/p%2F1%3Fx/grants';

  it("maps the service's grants in its order and keeps them as the last list seen", async () => {
    service.on(`GET ${path}`, {
      grants: [
        { grant_id: 'g-2', product_id: 'b' },
        { grant_id: 'g-1', product_id: 'a' },
      ],
    });
    const grants = await fetchGrants('p/1?x');
    expect(grants.map((grant) => grant.grantId)).toEqual(['g-2', 'g-1']);
    expect(service.callsTo(path)).toHaveLength(1);
    expect(readGrantsCache('p/1?x')).toEqual(grants);
  });

  it.each([
    ['an answer without a list', { grants: 'none' }],
    ['a failing service', unavailable],
    ['no network', noNetwork],
  ])('falls back to the cached grants on %s', async (_, answer) => {
    service.on(path, answer);
    await expect(fetchGrants('p/1?x')).resolves.toEqual([cached]);
  });

  it('falls back to the list the last read gave, not to an older one', async () => {
    service.on(`GET ${path}`, { grants: [{ grant_id: 'g-9', product_id: 'z' }] });
    const seen = await fetchGrants('p/1?x');
    service.on(`GET ${path}`, unavailable);
    await expect(fetchGrants('p/1?x')).resolves.toEqual(seen);
    expect(seen.map((grant) => grant.grantId)).toEqual(['g-9']);
  });
});

describe('setAutoRenewal', () => {
  const path = '/api/zizovirured/api/v1/grants/local-1/auto-renewal';

  it.each([
    [{ ok: true }, true],
    [{ auto_renewal: false }, true],
    [{ auto_renewal: true }, false],
    [{}, false],
  ])('answers %j with %s', async (answer, result) => {
    service.on(`POST ${path}`, answer);
    await expect(setAutoRenewal('local-1', false)).resolves.toBe(result);
    expect(service.callsTo(path)[0].body).toEqual({ auto_renewal: false });
  });

  it.each([
    ['a refusal with its word', { error: 'grant_not_found' }, ServiceRefusal, 'grant_not_found'],
    ['a failing service', unavailable, ServiceError, `sealed POST ${path} failed`],
    ['no network in its own words', noNetwork, ServiceUnreachable, 'Failed to fetch'],
  ])('fails on %s and changes nothing here', async (_, answer, kind, message) => {
    service.on(path, answer);
    const failure = await setAutoRenewal('local-1', false).catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(kind);
    expect(failure).toMatchObject({ message });
    expect(readGrantsCache('p/1?x')).toEqual([cached]);
  });
});
