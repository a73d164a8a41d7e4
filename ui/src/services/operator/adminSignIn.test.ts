import { describe, expect, it, vi } from 'vitest';
import { fakeService, type Answer } from '../../test/fakeService';
import { readAdminSession, writeAdminSession } from '../stores/adminSession';
import { adminHeaders, adminSignIn } from './adminSignIn';

const ADMIN_LOGIN = '/api/zizovirured/api/v1/admin/login';

describe('adminSignIn', () => {
  it('posts the credentials sealed to the billing service and stores the session', async () => {
    const service = fakeService().on(ADMIN_LOGIN, {
      token: 't-1',
      email: 'ops@ostrel.example',
      name: 'Olive',
    });
    const session = await adminSignIn(' Operator@ostrel.example', 'pw');
    expect(service.calls).toMatchObject([
      {
        method: 'POST',
        path: ADMIN_LOGIN,
        body: { email: ' Operator@ostrel.example', password: 'pw' },
      },
    ]);
    expect(session).toEqual({ token: 't-1', email: 'ops@ostrel.example', name: 'Olive' });
    expect(readAdminSession()).toEqual(session);
  });

  it('keeps the typed address and names the operator "Admin" when the answer does not say', async () => {
    fakeService().on(ADMIN_LOGIN, { token: 't-1' });
    await expect(adminSignIn('op@x.example', 'pw')).resolves.toEqual({
      token: 't-1',
      email: 'op@x.example',
      name: 'Admin',
    });
  });

  it.each<[string, Answer]>([
    ['a refusal', { error: 'invalid_credentials' }],
    ['a refusal that still carries a token', { error: 'locked', token: 't' }],
    ['an answer without token', { email: 'op@x.example' }],
    ['an answer that is no object', ['t']],
    ['a failing service', new Response('', { status: 500 })],
    [
      'no network',
      () => {
        throw new TypeError('Failed to fetch');
      },
    ],
  ])('gives null and stores nothing on %s', async (_, answer) => {
    fakeService().on(ADMIN_LOGIN, answer);
    const changes = vi.fn();
    window.addEventListener('sllquzi-fadfl-change', changes);
    await expect(adminSignIn('op@x.example', 'pw')).resolves.toBeNull();
    window.removeEventListener('sllquzi-fadfl-change', changes);
    expect(readAdminSession()).toBeNull();
    expect(changes).not.toHaveBeenCalled();
  });
});

describe('adminHeaders', () => {
  it('carries the stored token, and nothing without a session', () => {
    expect(adminHeaders()).toEqual({});
    writeAdminSession({ token: 'tok', email: 'op@x.example', name: 'Admin' });
    expect(adminHeaders()).toEqual({ 'X-Sllquzi-Fadfl': 'tok' });
    writeAdminSession(null);
    expect(adminHeaders()).toEqual({});
  });
});
