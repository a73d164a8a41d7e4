import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter, Route, Routes } from 'react-router';
import { describe, expect, it } from 'vitest';
import { readAdminSession, writeAdminSession } from '../../services/stores/adminSession';
import { readSession, writeSession } from '../../services/stores/session';
import ConsoleShell from './ConsoleShell';

function renderAt(path: string) {
  render(
    <MemoryRouter initialEntries={[path]}>
      <Routes>
        <Route path="/admin/login" element={<p>admin sign-in page</p>} />
        <Route path="/admin/*" element={<ConsoleShell />} />
      </Routes>
    </MemoryRouter>,
  );
}

describe('ConsoleShell', () => {
  it.each(['/admin', '/admin/customers', '/admin/anything/else'])(
    'sends %s to the sign-in without a session',
    (path) => {
      renderAt(path);
      expect(screen.getByText('admin sign-in page')).toBeInTheDocument();
    },
  );

  it('signs the operator out of the console only', async () => {
    const customer = {
      partyId: 'p',
      tenantId: 't',
      email: 'a@b.example',
      displayName: 'A',
      isAdmin: false,
      handle: 'h'.repeat(32),
    };
    writeSession(customer);
    writeAdminSession({ token: 'tok', email: 'op@x.example', name: 'Admin' });
    renderAt('/admin');
    expect(screen.getByText('op@x.example')).toBeInTheDocument();
    await userEvent.setup().click(screen.getByRole('button', { name: 'Sign out' }));
    expect(screen.getByText('admin sign-in page')).toBeInTheDocument();
    expect(readAdminSession()).toBeNull();
    expect(readSession()).toEqual(customer);
  });
});
