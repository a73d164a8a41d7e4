import { screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { readSession, writeSession, type Session } from '../../services/stores/session';
import { fakeService } from '../../test/fakeService';
import { landedOn, renderPage } from '../../test/renderPage';
import { SiteHeader } from './SiteHeader';

const LOGOUT = '/api/zeruzo/api/v1/auth/logout';
const session: Session = {
  partyId: 'p-1',
  tenantId: 't-1',
  email: 'ada@acme.example',
  displayName: 'Ada',
  isAdmin: true,
  handle: 'h'.repeat(32),
};

describe('SiteHeader sign-out', () => {
  it.each<[string, unknown]>([
    ['the platform ends the session', { ok: true }],
    ['the platform fails', new Response('', { status: 500 })],
    [
      'the platform cannot be reached',
      () => {
        throw new TypeError('Failed to fetch');
      },
    ],
  ])('asks the platform first and signs out here when %s', async (_, answer) => {
    writeSession(session);
    const storedWhenAsked: (Session | null)[] = [];
    const service = fakeService().on(`POST ${LOGOUT}`, () => {
      storedWhenAsked.push(readSession());
      if (typeof answer === 'function') return (answer as () => unknown)();
      return answer;
    });
    const { user } = renderPage(<SiteHeader />, { url: '/products', path: '/products' });

    await user.click(screen.getByRole('button', { name: 'Sign out' }));
    expect(await screen.findByText(landedOn('/'))).toBeInTheDocument();
    expect(service.callsTo(LOGOUT)).toHaveLength(1);
    expect(storedWhenAsked).toEqual([session]);
    expect(readSession()).toBeNull();
    expect(screen.queryByRole('button', { name: 'Sign out' })).toBeNull();
  });
});
