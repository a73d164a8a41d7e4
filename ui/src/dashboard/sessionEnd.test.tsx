import { configure, screen } from '@testing-library/react';
import { beforeEach, describe, expect, it } from 'vitest';
import { SessionEndGuard } from '../app/SessionEndGuard';
import { useCart } from '../services/stores/cart';
import { writeSession } from '../services/stores/session';
import { fakeService } from '../test/fakeService';
import { landedOn, renderPage } from '../test/renderPage';
import DashboardShell from './DashboardShell';

configure({ asyncUtilTimeout: 5000 });

const BILLING = '/api/zizovirured/api/v1/';
const GRANTS = `${BILLING}parties/p-1/grants`;
const METHODS = `${BILLING}billing/payment-methods`;
const unauthorised = () => Response.json({ error: 'unauthorised' }, { status: 401 });

beforeEach(() => {
  writeSession({
    partyId: 'p-1',
    tenantId: 't-1',
    email: 'ada@acme.example',
    displayName: 'Ada',
    isAdmin: true,
    handle: 'h'.repeat(32),
  });
  useCart.getState().clear();
  useCart.getState().add('zorvhealth', 'team', 5);
});

describe('a customer session the platform no longer accepts', { timeout: 30_000 }, () => {
  it.each([
    ['the overview', '/dashboard', { [GRANTS]: unauthorised }],
    [
      'billing, refused on its payment methods',
      '/dashboard/billing',
      { [GRANTS]: { grants: [] }, [METHODS]: unauthorised },
    ],
    ['my products', '/dashboard/products', { [GRANTS]: unauthorised }],
  ])('on %s leads to the sign-in with the page to return to, keeping the cart', async (_, url, answers) => {
    const service = fakeService();
    for (const [path, answer] of Object.entries(answers)) service.on(path, answer);
    const { router } = renderPage(
      <>
        <SessionEndGuard />
        <DashboardShell />
      </>,
      { path: '/dashboard/*', url },
    );
    expect(await screen.findByText(landedOn('/login'))).toBeInTheDocument();
    expect(Object.fromEntries(new URLSearchParams(router.state.location.search))).toEqual({
      ended: '1',
      next: url,
    });
    expect(useCart.getState().items).toHaveLength(1);
  });
});
