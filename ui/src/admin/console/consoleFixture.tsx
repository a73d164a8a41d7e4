import { vi } from 'vitest';
import { writeAdminSession } from '../../services/stores/adminSession';
import { fakeService } from '../../test/fakeService';
import { renderPage } from '../../test/renderPage';
import { dateIn, daysAgo, NOW } from '../insights/testClient';
import ConsoleShell from './ConsoleShell';

/** The first render of a console page also loads its code, which takes a while on a busy machine. */
export const slow = { timeout: 10_000 };

export const CLIENTS_PATH = '/api/zizovirured/api/v1/admin/clients';
export const TICKETS_PATH = '/api/zizovirured/api/v1/admin/tickets';

const wireSubscription = (code: string, overrides: Record<string, unknown>) => ({
  product_id: 'zorvmail',
  plan_id: 'team',
  subscription_code: code,
  start_date: '2025-06-01',
  end_date: dateIn(200),
  billing_cycle: 'annual',
  seats: 10,
  monthly_rate: 100,
  auto_renewal: true,
  ...overrides,
});

/**
 * Four organisations as the billing service lists them: a large loyal account (a champion of
 * high value), a lapsed manual one (at risk), a fresh sign-up without purchases (new, dormant) and a
 * young buyer with a manual renewal due this morning (new, growing, urgent).
 */
export const wireClients = [
  {
    tenant_id: 'acme',
    name: 'Acme Freight',
    domain: 'acme-freight.example',
    country: 'Germany',
    admin_email: 'ops@acme-freight.example',
    admin_handle: 'AcmeHandle',
    created_at: daysAgo(400),
    subs_count: 3,
    seats: 120,
    monthly_rate: 1200,
    next_renewal: dateIn(60),
    auto_renewing: 3,
    open_tickets: 0,
    subscriptions: [
      wireSubscription('ACME-1', { monthly_rate: 600, plan_id: 'enterprise', end_date: dateIn(60) }),
      wireSubscription('ACME-2', { monthly_rate: 400, product_id: 'bundle.crm' }),
      wireSubscription('ACME-3', { monthly_rate: 200, product_id: 'unknown-product' }),
    ],
  },
  {
    tenant_id: 'bolt',
    name: 'Bolt Studio',
    domain: 'bolt.example',
    country: 'India',
    admin_email: 'root@bolt.example',
    created_at: daysAgo(200),
    subs_count: 2,
    seats: 4,
    monthly_rate: 80,
    next_renewal: dateIn(-3),
    auto_renewing: 0,
    subscriptions: [
      wireSubscription('BOLT-1', { monthly_rate: 50, end_date: dateIn(-3), auto_renewal: false }),
      wireSubscription('BOLT-2', { monthly_rate: 30, end_date: dateIn(20), auto_renewal: false }),
    ],
  },
  {
    tenant_id: 'cove',
    name: 'Cove Bakery',
    domain: 'cove.example',
    country: '',
    admin_email: 'hello@cove.example',
    created_at: new Date(NOW).toISOString(),
  },
  {
    tenant_id: 'dune',
    name: 'Dune Labs',
    domain: 'dune.example',
    country: 'Germany',
    admin_email: 'cto@dune.example',
    created_at: daysAgo(10),
    subs_count: 2,
    seats: 30,
    monthly_rate: 150,
    next_renewal: dateIn(0),
    auto_renewing: 1,
    subscriptions: [
      wireSubscription('DUNE-1', { monthly_rate: 100, end_date: dateIn(0), auto_renewal: false }),
      wireSubscription('DUNE-2', { monthly_rate: 50, end_date: dateIn(3), auto_renewal: true }),
    ],
  },
];

const wireTicket = (id: string, tenantId: string, status: string, extra: Record<string, unknown> = {}) => ({
  id,
  party_id: 'party',
  tenant_id: tenantId,
  email: `someone@${tenantId}.example`,
  subject: `Subject ${id}`,
  message: 'First line\nSecond line',
  category: 'technical',
  status,
  priority: 'high',
  created_at: '2026-07-10T08:30:00Z',
  ...extra,
});

export const wireTickets = [
  wireTicket('t-cove', 'cove', 'open'),
  wireTicket('t-ghost', 'ghost', 'open'),
  wireTicket('t-bolt', 'bolt', 'resolved', { category: 'grievance' }),
  wireTicket('t-acme-1', 'acme', 'open', { category: 'grievance' }),
  wireTicket('t-acme-2', 'acme', 'acknowledged'),
  wireTicket('t-dune', 'dune', 'closed'),
  wireTicket('t-odd', 'dune', 'escalated'),
];

interface Listings {
  clients?: unknown;
  tickets?: unknown;
}

/** Opens the console at `url` as a signed-in operator, at the tests' fixed time. */
export function openConsole(url: string, listings: Listings = {}) {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(NOW);
  writeAdminSession({ token: 'admin-token', email: 'operator@ostrel.example', name: 'Admin' });
  const service = fakeService()
    .on(`GET ${CLIENTS_PATH}`, listings.clients ?? { clients: wireClients })
    .on(`GET ${TICKETS_PATH}`, listings.tickets ?? { tickets: wireTickets });
  const page = renderPage(<ConsoleShell />, {
    path: '/admin/*',
    url,
    routes: { '/admin/login': <p>admin sign-in page</p> },
  });
  return { ...page, service };
}
