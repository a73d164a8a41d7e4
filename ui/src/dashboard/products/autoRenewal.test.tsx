import { configure, screen, waitFor } from '@testing-library/react';
import { beforeEach, describe, expect, it } from 'vitest';
import { readGrantsCache } from '../../commerce/grants';
import { writeSession } from '../../services/stores/session';
import { fakeService, type FakeService } from '../../test/fakeService';
import { landedOn, renderPage } from '../../test/renderPage';
import DashboardShell from '../DashboardShell';

// Every answer is sealed for real: a round trip with its RSA work takes a while on a busy machine.
configure({ asyncUtilTimeout: 5000 });

const GRANTS = '/api/zizovirured/api/v1/parties/p-1/grants';
const AUTO_RENEWAL = '/api/zizovirured/api/v1/grants/g-1/auto-renewal';

const grant = (autoRenewal: boolean) => ({
  grant_id: 'g-1',
  product_id: 'zorvhealth',
  plan_id: 'team',
  seats: 3,
  provisioned: true,
  user_enabled: true,
  subscription_code: 'ZRV-AAAA-BBBB-CCCC',
  billing_cycle: 'monthly',
  auto_renewal: autoRenewal,
});

let service: FakeService;
/** What the billing service holds. */
let stored: boolean;

beforeEach(() => {
  writeSession({
    partyId: 'p-1',
    tenantId: 't-1',
    email: 'ada@acme.example',
    displayName: 'Ada Lovelace',
    isAdmin: false,
    handle: 'h'.repeat(32),
  });
  stored = true;
  service = fakeService().on(GRANTS, () => ({ grants: [grant(stored)] }));
});

const openProducts = async () => {
  const page = renderPage(<DashboardShell />, { path: '/dashboard/*', url: '/dashboard/products' });
  const toggle = await screen.findByRole('switch', { name: 'Auto-renew ZorvHealth' });
  return { ...page, toggle };
};

describe('the auto-renewal switch on My products', () => {
  it('follows the service after an accepted change', async () => {
    service.on(AUTO_RENEWAL, (call: { body: unknown }) => {
      stored = (call.body as { auto_renewal: boolean }).auto_renewal;
      return { ok: true, auto_renewal: stored };
    });
    const { user, toggle } = await openProducts();
    expect(toggle).toHaveAttribute('aria-checked', 'true');
    await user.click(toggle);
    await waitFor(() => expect(toggle).toHaveAttribute('aria-checked', 'false'));
    expect(service.callsTo(AUTO_RENEWAL).map((call) => call.body)).toEqual([{ auto_renewal: false }]);
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();
  });

  it.each([
    ['a refusal', { error: 'forbidden' }, 'This subscription belongs to another organisation.'],
    [
      'a failing service',
      new Response('', { status: 503 }),
      'The billing service is unavailable. Auto-renewal was not changed — please try again.',
    ],
    ['an unknown refusal word', { error: 'grant_locked' }, 'Could not change auto-renewal: grant_locked'],
  ])('after %s stays where the service has it and says why', async (_, answer, message) => {
    service.on(AUTO_RENEWAL, answer);
    const { user, toggle } = await openProducts();
    const readsBefore = service.callsTo(GRANTS).length;
    await user.click(toggle);
    expect(await screen.findByRole('alert')).toHaveTextContent(message);
    await waitFor(() => expect(service.callsTo(GRANTS).length).toBeGreaterThan(readsBefore));
    expect(toggle).toHaveAttribute('aria-checked', 'true');
    expect(toggle).toBeEnabled();
    expect(readGrantsCache('p-1').map((grant) => grant.autoRenewal)).not.toContain(false);
  });

  it('sends one update for two quick clicks', async () => {
    service.on(AUTO_RENEWAL, () => new Promise((resolve) => setTimeout(() => resolve({ ok: true }), 50)));
    const { user, toggle } = await openProducts();
    await user.dblClick(toggle);
    await waitFor(() => expect(toggle).toBeEnabled());
    expect(service.callsTo(AUTO_RENEWAL)).toHaveLength(1);
  });
});

describe('DashboardShell', () => {
  it('sends a visitor without a session to sign in', async () => {
    writeSession(null);
    renderPage(<DashboardShell />, { path: '/dashboard/*', url: '/dashboard/team' });
    expect(await screen.findByText(landedOn('/login'))).toBeInTheDocument();
  });

  it.each([
    ['/dashboard/support', true],
    ['/dashboard/catalogue/zorvhealth', false],
  ])('on %s shows the hero: %s', async (url, shown) => {
    renderPage(<DashboardShell />, { path: '/dashboard/*', url });
    await screen.findByRole('navigation', { name: 'Dashboard' });
    expect(screen.queryByRole('heading', { name: 'Ada’s workspace' }) !== null).toBe(shown);
  });
});
