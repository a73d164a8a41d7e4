import { screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { fakeService } from '../../test/fakeService';
import { landedOn, renderPage } from '../../test/renderPage';
import { readAdminSession, writeAdminSession } from '../../services/stores/adminSession';
import AdminSignInPage from './AdminSignInPage';

const ADMIN_LOGIN = '/api/zizovirured/api/v1/admin/login';

const renderSignIn = () => renderPage(<AdminSignInPage />, { path: '/admin/login' });

describe('AdminSignInPage', () => {
  it('starts with the console address and enables the button once a password is typed', async () => {
    const { user } = renderSignIn();
    expect(screen.getByLabelText('Admin email')).toHaveValue('operator@ostrel.example');
    const button = screen.getByRole('button', { name: 'Sign in as admin' });
    expect(button).toBeDisabled();
    await user.type(screen.getByLabelText('Password'), 'x');
    expect(button).toBeEnabled();
    await user.clear(screen.getByLabelText('Admin email'));
    expect(button).toBeDisabled();
  });

  it('opens the console after a successful sign-in', async () => {
    fakeService().on(ADMIN_LOGIN, { token: 'tok', name: 'Olive' });
    const { user, router } = renderSignIn();
    await user.type(screen.getByLabelText('Password'), 'op-secret');
    await user.click(screen.getByRole('button', { name: 'Sign in as admin' }));
    expect(await screen.findByText(landedOn('/admin'))).toBeInTheDocument();
    expect(router.state.historyAction).toBe('PUSH');
    expect(readAdminSession()).toEqual({ token: 'tok', email: 'operator@ostrel.example', name: 'Olive' });
  });

  it('says "Invalid credentials." when the sign-in gives nothing', async () => {
    fakeService().on(ADMIN_LOGIN, { error: 'invalid_credentials' });
    const { user } = renderSignIn();
    await user.type(screen.getByLabelText('Password'), 'wrong');
    await user.click(screen.getByRole('button', { name: 'Sign in as admin' }));
    expect(await screen.findByRole('alert')).toHaveTextContent('Invalid credentials.');
    expect(screen.getByLabelText('Password')).toHaveValue('wrong');
    expect(screen.getByRole('button', { name: 'Sign in as admin' })).toBeEnabled();
  });

  it('after the token was refused: ends the stored session, says so, and returns to the page left', async () => {
    writeAdminSession({ token: 'old', email: 'op@x.example', name: 'Admin' });
    fakeService().on(ADMIN_LOGIN, { token: 'tok', name: 'Olive' });
    const { user } = renderPage(<AdminSignInPage />, {
      path: '/admin/login',
      url: '/admin/login?ended=1&next=%2Fadmin%2Ftickets',
    });
    expect(screen.getByRole('status')).toHaveTextContent('Your session has ended.');
    expect(readAdminSession()).toBeNull();
    await user.type(screen.getByLabelText('Password'), 'op-secret');
    await user.click(screen.getByRole('button', { name: 'Sign in as admin' }));
    expect(await screen.findByText(landedOn('/admin/tickets'))).toBeInTheDocument();
  });

  it.each([
    ['an empty record', '{}'],
    ['a number', '42'],
    ['a token without its owner', '{"token":"tok"}'],
    ['an empty token', '{"token":"","email":"op@x.example","name":"A"}'],
  ])('takes %s for no session and stays on the sign-in', (_, stored) => {
    localStorage.setItem('meridel.portal.admin-session', stored);
    renderSignIn();
    expect(screen.getByRole('button', { name: 'Sign in as admin' })).toBeInTheDocument();
    expect(readAdminSession()).toBeNull();
  });

  it('leads to the console when an admin session is already stored', async () => {
    writeAdminSession({ token: 'tok', email: 'op@x.example', name: 'Admin' });
    renderSignIn();
    expect(await screen.findByText(landedOn('/admin'))).toBeInTheDocument();
  });
});
