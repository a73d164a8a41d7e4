import { beforeEach, describe, expect, it, vi } from 'vitest';
import { ServiceError } from '../../services/api/serviceError';
import { sealedPost } from '../../services/api/sealedClient';
import { readAdminSession, writeAdminSession } from '../../services/stores/adminSession';
import { adminHeaders, adminSignIn } from './adminSignIn';

vi.mock('../../services/api/sealedClient', () => ({ sealedPost: vi.fn() }));
const post = vi.mocked(sealedPost);

beforeEach(() => {
  post.mockClear();
});

describe('adminSignIn', () => {
  it('posts the credentials sealed to the billing service and stores the session', async () => {
    post.mockResolvedValue({ token: 't-1', email: 'ops@ostrel.example', name: 'Olive' });
    const session = await adminSignIn(' Operator@ostrel.example', 'pw');
    expect(post).toHaveBeenCalledWith('/api/zizovirured/api/v1/admin/login', {
      email: ' Operator@ostrel.example',
      password: 'pw',
    });
    expect(session).toEqual({ token: 't-1', email: 'ops@ostrel.example', name: 'Olive' });
    expect(readAdminSession()).toEqual(session);
  });

  it('keeps the typed address and names the operator "Admin" when the answer does not say', async () => {
    post.mockResolvedValue({ token: 't-1' });
    await expect(adminSignIn('op@x.example', 'pw')).resolves.toEqual({
      token: 't-1',
      email: 'op@x.example',
      name: 'Admin',
    });
  });

  it.each([
    ['a refusal', () => post.mockResolvedValue({ error: 'invalid_credentials' })],
    ['a refusal that still carries a token', () => post.mockResolvedValue({ error: 'locked', token: 't' })],
    ['an answer without token', () => post.mockResolvedValue({ email: 'op@x.example' })],
    ['an answer that is no object', () => post.mockResolvedValue(['t'])],
    ['a failing service', () => post.mockRejectedValue(new ServiceError('sealed POST failed', 500))],
    ['no network', () => post.mockRejectedValue(new TypeError('Failed to fetch'))],
  ])('gives null and stores nothing on %s', async (_, arrange) => {
    arrange();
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
