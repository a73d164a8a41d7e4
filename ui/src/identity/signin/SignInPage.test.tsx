import { screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { readAdminSession } from '../../services/stores/adminSession';
import { readSession, writeSession } from '../../services/stores/session';
import { fakeService, type Answer, type FakeService } from '../../test/fakeService';
import { renderPage } from '../../test/renderPage';
import * as oidcSession from '../sso/oidcSession';
import * as singleSignOn from '../sso/singleSignOn';
import SignInPage from './SignInPage';

const LOGIN = '/api/zeruzo/api/v1/auth/login';
const ADMIN_LOGIN = '/api/zizovirured/api/v1/admin/login';
const customer = { party_id: 'p-1', tenant_id: 't-1', display_name: 'Ada', handle: 'a'.repeat(32) };

let service: FakeService;

/** Answers per path. */
function serve(answers: Record<string, Answer>) {
  service = fakeService();
  for (const [path, answer] of Object.entries(answers)) service.on(path, answer);
}

function renderSignIn(url = '/login') {
  const { user } = renderPage(<SignInPage />, {
    path: '/login',
    url,
    routes: {
      '/dashboard': <p>dashboard page</p>,
      '/admin': <p>console page</p>,
      '/checkout': <p>checkout page</p>,
    },
  });
  const email = screen.getByLabelText('Work email');
  const password = screen.getByLabelText('Password');
  const signIn = async (address: string, secret: string) => {
    await user.type(email, address);
    await user.type(password, secret);
    await user.click(screen.getByRole('button', { name: /^Sign in/ }));
  };
  return { user, email, password, signIn };
}

const pathsAsked = () => service.calls.map(({ path }) => path);
const lastCall = () => service.calls.at(-1);

describe('SignInPage', () => {
  it('after a session ended: ends the stored one, says so, and returns to the page left', async () => {
    writeSession({
      partyId: 'p-0',
      tenantId: 't-0',
      email: 'old@acme.example',
      displayName: 'Old',
      isAdmin: true,
      handle: 'o'.repeat(32),
    });
    serve({ [LOGIN]: customer });
    const { signIn } = renderSignIn('/login?ended=1&next=%2Fcheckout');
    expect(screen.getByRole('status')).toHaveTextContent(
      'Your session has ended. Sign in again to continue where you left off.',
    );
    expect(readSession()).toBeNull();
    await signIn('ada@acme.example', 'secret');
    expect(await screen.findByText('checkout page')).toBeInTheDocument();
    expect(readSession()).toMatchObject({ partyId: 'p-1' });
  });

  it('signs a customer in and opens the dashboard', async () => {
    serve({ [LOGIN]: customer });
    const { signIn } = renderSignIn();
    await signIn('ada@acme.example', 'secret');
    expect(await screen.findByText('dashboard page')).toBeInTheDocument();
    expect(readSession()).toMatchObject({ partyId: 'p-1', email: 'ada@acme.example' });
    expect(pathsAsked()).toEqual([LOGIN]);
  });

  it.each<[string, Answer, string]>([
    ['refused credentials', { error: 'invalid_credentials' }, 'Wrong email or password.'],
    ['another error word', { error: 'tenant_suspended' }, 'tenant_suspended'],
    ['a failing service', new Response('', { status: 500 }), 'Sign-in failed. Please try again.'],
    [
      'no network',
      () => {
        throw new TypeError('Failed to fetch');
      },
      'Failed to fetch',
    ],
    [
      'a failure without message',
      () => {
        throw new Error('');
      },
      'Sign-in failed.',
    ],
  ])('shows %s and keeps what was typed', async (_, answer, message) => {
    serve({ [LOGIN]: answer });
    const { email, password, signIn } = renderSignIn();
    await signIn('ada@acme.example', 'secret');
    expect(await screen.findByRole('alert')).toHaveTextContent(message);
    expect(email).toHaveValue('ada@acme.example');
    expect(password).toHaveValue('secret');
    expect(screen.getByRole('button', { name: 'Sign in' })).toBeEnabled();
    expect(readSession()).toBeNull();
  });

  it('shows the operator notice for the console address in any case and signs in to the console only', async () => {
    serve({ [ADMIN_LOGIN]: { token: 'tok' } });
    const { user, email, password } = renderSignIn();
    await user.type(email, 'Operator@OSTREL.example');
    expect(screen.getByRole('status')).toHaveTextContent(
      'Operator account detected. Signing you into the Meridel CEO Console at /admin.',
    );
    await user.type(password, 'op-secret');
    await user.click(screen.getByRole('button', { name: 'Sign in to Admin Console' }));
    expect(await screen.findByText('console page')).toBeInTheDocument();
    expect(pathsAsked()).toEqual([ADMIN_LOGIN]);
    expect(lastCall()?.body).toEqual({ email: 'Operator@OSTREL.example', password: 'op-secret' });
    expect(readSession()).toBeNull();
  });

  it('says "Invalid admin credentials." when the console refuses the operator', async () => {
    serve({ [ADMIN_LOGIN]: { error: 'invalid_credentials' } });
    const { signIn } = renderSignIn();
    await signIn('operator@ostrel.example', 'wrong');
    expect(await screen.findByRole('alert')).toHaveTextContent('Invalid admin credentials.');
    expect(readAdminSession()).toBeNull();
  });

  it.each([
    ['accepts', { token: 'tok' }, 'console page'],
    ['refuses', { error: 'invalid_credentials' }, 'dashboard page'],
  ])('sends an operator-handle customer to the console when it %s', async (_, adminAnswer, page) => {
    serve({ [LOGIN]: { ...customer, handle: 'SLLQUZI-FADFL' }, [ADMIN_LOGIN]: adminAnswer });
    const { signIn } = renderSignIn();
    await signIn('boss@acme.example', 'same-secret');
    expect(await screen.findByText(page)).toBeInTheDocument();
    expect(pathsAsked()).toEqual([LOGIN, ADMIN_LOGIN]);
    expect(lastCall()?.body).toEqual({ email: 'boss@acme.example', password: 'same-secret' });
    expect(readSession()).toMatchObject({ handle: 'SLLQUZI-FADFL' });
  });

  it('shows "Signing in…" and disables the button while the service answers', async () => {
    let answer: (value: unknown) => void = () => undefined;
    serve({ [LOGIN]: () => new Promise((resolve) => (answer = resolve)) });
    const { signIn } = renderSignIn();
    await signIn('ada@acme.example', 'secret');
    expect(await screen.findByRole('button', { name: 'Signing in…' })).toBeDisabled();
    await vi.waitFor(() => expect(pathsAsked()).toEqual([LOGIN]));
    answer(customer);
    expect(await screen.findByText('dashboard page')).toBeInTheDocument();
  });

  it('keeps the button disabled until both fields are filled', async () => {
    serve({});
    const { user, email, password } = renderSignIn();
    const button = screen.getByRole('button', { name: 'Sign in' });
    await user.type(password, 'secret');
    expect(button).toBeDisabled();
    await user.type(email, '   ');
    expect(button).toBeDisabled();
    await user.clear(email);
    await user.type(email, 'a@b.example');
    expect(button).toBeEnabled();
    await user.clear(password);
    expect(button).toBeDisabled();
  });

  it.each([
    ["the failure's message", new Error('Failed to fetch'), 'Failed to fetch'],
    ['"OIDC failed" for a failure without one', new Error(''), 'OIDC failed'],
  ])('starts single sign-on for the dashboard and shows %s when it cannot', async (_, failure, shown) => {
    const wire = vi.spyOn(oidcSession, 'wireOidcSession').mockImplementation(() => {});
    const start = vi.spyOn(singleSignOn, 'startSingleSignOn').mockRejectedValue(failure);
    const { user } = renderSignIn();
    const sso = screen.getByRole('button', { name: '🔐 Sign in with ZeruZO' });
    await user.click(sso);
    expect(await screen.findByRole('alert')).toHaveTextContent(shown);
    expect(wire).toHaveBeenCalledBefore(start);
    expect(start).toHaveBeenCalledWith('/dashboard');
    expect(sso).toBeEnabled();
    expect(readSession()).toBeNull();
  });

  it.each([
    [
      'the page a session ended on',
      '/login?ended=1&next=%2Fcheckout%3Fcycle%3Dannual',
      '/checkout?cycle=annual',
    ],
    ['no page to return to', '/login', '/dashboard'],
    ['another host', '/login?next=%2F%2Fevil.example', '/dashboard'],
    ['a console page, which single sign-on does not open', '/login?next=%2Fadmin%2Fcustomers', '/dashboard'],
  ])('carries %s through single sign-on', async (_, url, returnPath) => {
    vi.spyOn(oidcSession, 'wireOidcSession').mockImplementation(() => {});
    const start = vi.spyOn(singleSignOn, 'startSingleSignOn').mockResolvedValue();
    const { user } = renderSignIn(url);
    await user.click(screen.getByRole('button', { name: '🔐 Sign in with ZeruZO' }));
    expect(start).toHaveBeenCalledWith(returnPath);
  });
});
