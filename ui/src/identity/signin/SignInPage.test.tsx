import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter, Route, Routes } from 'react-router';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { sealedPost } from '../../services/api/sealedClient';
import { ServiceError } from '../../services/api/serviceError';
import { readAdminSession } from '../../services/stores/adminSession';
import { readSession } from '../../services/stores/session';
import * as oidcSession from '../sso/oidcSession';
import * as singleSignOn from '../sso/singleSignOn';
import SignInPage from './SignInPage';

vi.mock('../../services/api/sealedClient', () => ({ sealedPost: vi.fn() }));
const post = vi.mocked(sealedPost);

const LOGIN = '/api/zeruzo/api/v1/auth/login';
const ADMIN_LOGIN = '/api/zizovirured/api/v1/admin/login';
const customer = { party_id: 'p-1', tenant_id: 't-1', display_name: 'Ada', handle: 'a'.repeat(32) };

/** Answers per path; a function answer may throw. */
function serve(answers: Record<string, unknown>) {
  post.mockImplementation(async (path) => {
    const answer = answers[path];
    return typeof answer === 'function' ? (answer as () => unknown)() : answer;
  });
}

function renderPage() {
  render(
    <MemoryRouter initialEntries={['/login']}>
      <Routes>
        <Route path="/login" element={<SignInPage />} />
        <Route path="/dashboard" element={<p>dashboard page</p>} />
        <Route path="/admin" element={<p>console page</p>} />
      </Routes>
    </MemoryRouter>,
  );
  const user = userEvent.setup();
  const email = screen.getByLabelText('Work email');
  const password = screen.getByLabelText('Password');
  const signIn = async (address: string, secret: string) => {
    await user.type(email, address);
    await user.type(password, secret);
    await user.click(screen.getByRole('button', { name: /^Sign in/ }));
  };
  return { user, email, password, signIn };
}

const pathsAsked = () => post.mock.calls.map(([path]) => path);

beforeEach(() => {
  post.mockReset();
});

describe('SignInPage', () => {
  it('signs a customer in and opens the dashboard', async () => {
    serve({ [LOGIN]: customer });
    const { signIn } = renderPage();
    await signIn('ada@acme.example', 'secret');
    expect(await screen.findByText('dashboard page')).toBeInTheDocument();
    expect(readSession()).toMatchObject({ partyId: 'p-1', email: 'ada@acme.example' });
    expect(pathsAsked()).toEqual([LOGIN]);
  });

  it.each([
    ['refused credentials', { error: 'invalid_credentials' }, 'Wrong email or password.'],
    ['another error word', { error: 'tenant_suspended' }, 'tenant_suspended'],
    [
      'a failing service',
      () => Promise.reject(new ServiceError('sealed POST failed', 500)),
      'Sign-in failed. Please try again.',
    ],
    ['no network', () => Promise.reject(new TypeError('Failed to fetch')), 'Failed to fetch'],
    ['a failure without message', () => Promise.reject(new Error('')), 'Sign-in failed.'],
  ])('shows %s and keeps what was typed', async (_, answer, message) => {
    serve({ [LOGIN]: answer });
    const { email, password, signIn } = renderPage();
    await signIn('ada@acme.example', 'secret');
    expect(await screen.findByRole('alert')).toHaveTextContent(message);
    expect(email).toHaveValue('ada@acme.example');
    expect(password).toHaveValue('secret');
    expect(screen.getByRole('button', { name: 'Sign in' })).toBeEnabled();
    expect(readSession()).toBeNull();
  });

  it('shows the operator notice for the console address in any case and signs in to the console only', async () => {
    serve({ [ADMIN_LOGIN]: { token: 'tok' } });
    const { user, email, password } = renderPage();
    await user.type(email, 'Operator@OSTREL.example');
    expect(screen.getByRole('status')).toHaveTextContent(
      'Operator account detected. Signing you into the Meridel CEO Console at /admin.',
    );
    await user.type(password, 'op-secret');
    await user.click(screen.getByRole('button', { name: 'Sign in to Admin Console' }));
    expect(await screen.findByText('console page')).toBeInTheDocument();
    expect(post).toHaveBeenCalledWith(ADMIN_LOGIN, {
      email: 'Operator@OSTREL.example',
      password: 'op-secret',
    });
    expect(pathsAsked()).toEqual([ADMIN_LOGIN]);
    expect(readSession()).toBeNull();
  });

  it('says "Invalid admin credentials." when the console refuses the operator', async () => {
    serve({ [ADMIN_LOGIN]: { error: 'invalid_credentials' } });
    const { signIn } = renderPage();
    await signIn('operator@ostrel.example', 'wrong');
    expect(await screen.findByRole('alert')).toHaveTextContent('Invalid admin credentials.');
    expect(readAdminSession()).toBeNull();
  });

  it.each([
    ['accepts', { token: 'tok' }, 'console page'],
    ['refuses', { error: 'invalid_credentials' }, 'dashboard page'],
  ])('sends an operator-handle customer to the console when it %s', async (_, adminAnswer, page) => {
    serve({ [LOGIN]: { ...customer, handle: 'SLLQUZI-FADFL' }, [ADMIN_LOGIN]: adminAnswer });
    const { signIn } = renderPage();
    await signIn('boss@acme.example', 'same-secret');
    expect(await screen.findByText(page)).toBeInTheDocument();
    expect(post).toHaveBeenLastCalledWith(ADMIN_LOGIN, {
      email: 'boss@acme.example',
      password: 'same-secret',
    });
    expect(readSession()).toMatchObject({ handle: 'SLLQUZI-FADFL' });
  });

  it('shows "Signing in…" and disables the button while the service answers', async () => {
    let answer: (value: unknown) => void = () => undefined;
    post.mockImplementation(() => new Promise((resolve) => (answer = resolve)));
    const { signIn } = renderPage();
    await signIn('ada@acme.example', 'secret');
    expect(screen.getByRole('button', { name: 'Signing in…' })).toBeDisabled();
    answer(customer);
    expect(await screen.findByText('dashboard page')).toBeInTheDocument();
  });

  it('keeps the button disabled until both fields are filled', async () => {
    const { user, email, password } = renderPage();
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
    const { user } = renderPage();
    const sso = screen.getByRole('button', { name: '🔐 Sign in with ZeruZO' });
    await user.click(sso);
    expect(await screen.findByRole('alert')).toHaveTextContent(shown);
    expect(wire).toHaveBeenCalledBefore(start);
    expect(start).toHaveBeenCalledWith('/dashboard');
    expect(sso).toBeEnabled();
    expect(readSession()).toBeNull();
  });
});
