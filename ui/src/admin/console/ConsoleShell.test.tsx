import { screen, waitFor, within } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { readAdminSession } from '../../services/stores/adminSession';
import { readSession, writeSession } from '../../services/stores/session';
import { fakeService } from '../../test/fakeService';
import { renderPage } from '../../test/renderPage';
import ConsoleShell from './ConsoleShell';
import { CLIENTS_PATH, openConsole, slow, TICKETS_PATH } from './consoleFixture';

const nav = () => screen.getByRole('navigation', { name: 'Console' });
const badgeOf = (label: string) =>
  within(nav())
    .getByRole('link', { name: new RegExp(`^${label}`) })
    .querySelector('.console-badge');
const LOGOUT_PATH = '/api/zizovirured/api/v1/admin/logout';
const aggregate = (label: string) => screen.getByText(label, { selector: 'dt' }).nextElementSibling;

describe('ConsoleShell', () => {
  it.each(['/admin', '/admin/customers', '/admin/anything/else'])(
    'sends %s to the sign-in without a session',
    async (path) => {
      fakeService();
      renderPage(<ConsoleShell />, {
        path: '/admin/*',
        url: path,
        routes: { '/admin/login': <p>admin sign-in page</p> },
      });
      expect(await screen.findByText('admin sign-in page')).toBeInTheDocument();
    },
  );

  it.each<[string, unknown]>([
    ['the platform ends the token', { ok: true }],
    ['the platform cannot be reached', new Response('', { status: 503 })],
  ])('signs the operator out of the console only when %s', async (_, logoutAnswer) => {
    const customer = {
      partyId: 'p',
      tenantId: 't',
      email: 'a@b.example',
      displayName: 'A',
      isAdmin: false,
      handle: 'h'.repeat(32),
    };
    writeSession(customer);
    const { user, service } = openConsole('/admin');
    service.on(`POST ${LOGOUT_PATH}`, logoutAnswer);
    expect(await screen.findByText('operator@ostrel.example')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Sign out' }));
    expect(await screen.findByText('admin sign-in page')).toBeInTheDocument();
    // The platform was asked to delete the very token the console held.
    const [logout] = service.callsTo(LOGOUT_PATH);
    expect(logout.headers.get('X-Sllquzi-Fadfl')).toBe('admin-token');
    expect(readAdminSession()).toBeNull();
    expect(readSession()).toEqual(customer);
  });

  it('reads both listings with the admin token', async () => {
    const { service } = openConsole('/admin');
    await waitFor(() => expect(service.callsTo(TICKETS_PATH)).toHaveLength(1), slow);
    for (const path of [CLIENTS_PATH, TICKETS_PATH]) {
      const [call] = service.callsTo(path);
      expect(call.headers.get('X-Sllquzi-Fadfl')).toBe('admin-token');
    }
  });

  it('shows the badges and live aggregates of the portfolio', async () => {
    openConsole('/admin/unknown');
    await waitFor(() => expect(badgeOf('Tickets')).toHaveTextContent('4'), slow);
    // Two accounts at risk; one manual renewal due this morning; open and acknowledged tickets.
    expect(badgeOf('Customers')).toHaveTextContent('2');
    expect(badgeOf('Renewals')).toHaveTextContent('1');
    expect(badgeOf('Strategy')).toBeNull();
    expect(aggregate('ARR')).toHaveTextContent('$17.2k');
    expect(aggregate('MRR')).toHaveTextContent('$1.4k');
    expect(aggregate('Customers')).toHaveTextContent('3of 4');
    expect(aggregate('ARPA')).toHaveTextContent('$477');
  });

  it('shows zero figures and no badge when the listings fail', async () => {
    const { service } = openConsole('/admin/unknown', {
      clients: new Response('refused', { status: 401 }),
      tickets: { error: 'invalid_token' },
    });
    await waitFor(() => expect(service.calls).toHaveLength(2), slow);
    expect(aggregate('ARR')).toHaveTextContent('$0');
    expect(aggregate('MRR')).toHaveTextContent('$0');
    expect(aggregate('ARPA')).toHaveTextContent('$0');
    expect(aggregate('Customers')).toHaveTextContent('0of 0');
    expect(nav().querySelectorAll('.console-badge')).toHaveLength(0);
  });

  it('keeps header and navigation with an empty main area under an unknown path', async () => {
    openConsole('/admin/unknown');
    expect(await screen.findByText('CEO Console')).toBeInTheDocument();
    expect(nav()).toBeInTheDocument();
    expect(screen.getByRole('main')).toBeEmptyDOMElement();
  });

  it('marks only the current section active, the landing page on its exact path', async () => {
    openConsole('/admin/tickets');
    expect(await screen.findByRole('heading', { name: 'Support tickets' }, slow)).toBeInTheDocument();
    const active = [...nav().querySelectorAll('.active')].map((link) => link.textContent);
    expect(active).toEqual([expect.stringMatching(/^Tickets/)]);
  });

  it('opens another console page at its top, and leaves the first page where the browser put it', async () => {
    const scrollTo = vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
    const { user } = openConsole('/admin/tickets');
    expect(await screen.findByRole('heading', { name: 'Support tickets' }, slow)).toBeInTheDocument();
    expect(scrollTo).not.toHaveBeenCalled();
    await user.click(within(nav()).getByRole('link', { name: /^Customers/ }));
    expect(await screen.findByRole('heading', { name: 'Customers' }, slow)).toBeInTheDocument();
    expect(scrollTo).toHaveBeenCalledWith(0, 0);
  });
});
