import { configure, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { SessionEndGuard } from '../../app/SessionEndGuard';
import { fakeService } from '../../test/fakeService';
import { renderPage } from '../../test/renderPage';
import { writeAdminSession } from '../../services/stores/adminSession';
import ConsoleShell from './ConsoleShell';
import { CLIENTS_PATH, TICKETS_PATH } from './consoleFixture';

configure({ asyncUtilTimeout: 5000 });

const unauthorised = () => Response.json({ error: 'unauthorised' }, { status: 401 });

describe('an operator token the platform no longer accepts', { timeout: 30_000 }, () => {
  it.each([
    ['customers', CLIENTS_PATH],
    ['tickets', TICKETS_PATH],
  ])('on %s leads to the console sign-in with the page to return to', async (section, refused) => {
    writeAdminSession({ token: 'expired', email: 'operator@ostrel.example', name: 'Admin' });
    const service = fakeService().on(CLIENTS_PATH, { clients: [] }).on(TICKETS_PATH, { tickets: [] });
    service.on(refused, unauthorised);
    const { router } = renderPage(
      <>
        <SessionEndGuard />
        <ConsoleShell />
      </>,
      { path: '/admin/*', url: `/admin/${section}`, routes: { '/admin/login': <p>admin sign-in page</p> } },
    );
    expect(await screen.findByText('admin sign-in page')).toBeInTheDocument();
    expect(Object.fromEntries(new URLSearchParams(router.state.location.search))).toEqual({
      ended: '1',
      next: `/admin/${section}`,
    });
  });
});
