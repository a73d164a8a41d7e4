import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter, Route, Routes } from 'react-router';
import { describe, expect, it, vi } from 'vitest';
import { sealedPost } from '../../services/api/sealedClient';
import { readAdminSession, writeAdminSession } from '../../services/stores/adminSession';
import AdminSignInPage from './AdminSignInPage';

vi.mock('../../services/api/sealedClient', () => ({ sealedPost: vi.fn() }));
const post = vi.mocked(sealedPost);

function renderPage() {
  render(
    <MemoryRouter initialEntries={['/admin/login']}>
      <Routes>
        <Route path="/admin/login" element={<AdminSignInPage />} />
        <Route path="/admin" element={<p>console page</p>} />
      </Routes>
    </MemoryRouter>,
  );
  return userEvent.setup();
}

describe('AdminSignInPage', () => {
  it('starts with the console address and enables the button once a password is typed', async () => {
    const user = renderPage();
    expect(screen.getByLabelText('Admin email')).toHaveValue('operator@ostrel.example');
    const button = screen.getByRole('button', { name: 'Sign in as admin' });
    expect(button).toBeDisabled();
    await user.type(screen.getByLabelText('Password'), 'x');
    expect(button).toBeEnabled();
    await user.clear(screen.getByLabelText('Admin email'));
    expect(button).toBeDisabled();
  });

  it('opens the console after a successful sign-in', async () => {
    post.mockResolvedValue({ token: 'tok', name: 'Olive' });
    const user = renderPage();
    await user.type(screen.getByLabelText('Password'), 'op-secret');
    await user.click(screen.getByRole('button', { name: 'Sign in as admin' }));
    expect(await screen.findByText('console page')).toBeInTheDocument();
    expect(readAdminSession()).toEqual({ token: 'tok', email: 'operator@ostrel.example', name: 'Olive' });
  });

  it('says "Invalid credentials." when the sign-in gives nothing', async () => {
    post.mockResolvedValue({ error: 'invalid_credentials' });
    const user = renderPage();
    await user.type(screen.getByLabelText('Password'), 'wrong');
    await user.click(screen.getByRole('button', { name: 'Sign in as admin' }));
    expect(await screen.findByRole('alert')).toHaveTextContent('Invalid credentials.');
    expect(screen.getByLabelText('Password')).toHaveValue('wrong');
    expect(screen.getByRole('button', { name: 'Sign in as admin' })).toBeEnabled();
  });

  it('leads to the console when an admin session is already stored', async () => {
    writeAdminSession({ token: 'tok', email: 'op@x.example', name: 'Admin' });
    renderPage();
    expect(await screen.findByText('console page')).toBeInTheDocument();
  });
});
