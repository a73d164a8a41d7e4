import { beforeEach, describe, expect, it, vi } from 'vitest';
import { sealedPost } from '../../services/api/sealedClient';
import { ServiceError } from '../../services/api/serviceError';
import { HANDLE_ALPHABET } from '../../services/stores/handle';
import { readSession } from '../../services/stores/session';
import { loginWithPassword } from './loginWithPassword';

vi.mock('../../services/api/sealedClient', () => ({ sealedPost: vi.fn() }));
const post = vi.mocked(sealedPost);

beforeEach(() => {
  post.mockClear();
});

const stored = () => JSON.parse(window.localStorage.getItem('meridel.portal.session') ?? 'null') as unknown;

describe('loginWithPassword', () => {
  it('posts the credentials exactly as entered and stores the session the answer describes', async () => {
    post.mockResolvedValue({
      party_id: 'p-1',
      tenant_id: 't-1',
      display_name: 'Ada Lovelace',
      is_admin: true,
      handle: 'h'.repeat(32),
      org_domain: 'acme.example',
    });
    const changes = vi.fn();
    window.addEventListener('meridel-session-change', changes);
    const session = await loginWithPassword('Ada@Acme.example', ' pass word ');
    window.removeEventListener('meridel-session-change', changes);

    expect(post).toHaveBeenCalledWith('/api/zeruzo/api/v1/auth/login', {
      email: 'Ada@Acme.example',
      password: ' pass word ',
    });
    expect(session).toEqual({
      partyId: 'p-1',
      tenantId: 't-1',
      email: 'Ada@Acme.example',
      displayName: 'Ada Lovelace',
      isAdmin: true,
      handle: 'h'.repeat(32),
      orgDomain: 'acme.example',
    });
    expect(stored()).toEqual(session);
    expect(changes).toHaveBeenCalledTimes(1);
  });

  it('fills in the address as display name and a fresh handle, and leaves out a missing domain', async () => {
    post.mockResolvedValue({ party_id: 'p-1', tenant_id: 't-1' });
    const session = await loginWithPassword('ada@acme.example', 'pw');
    expect(session).toMatchObject({ displayName: 'ada@acme.example', isAdmin: false });
    expect(session.handle).toMatch(new RegExp(`^[${HANDLE_ALPHABET}]{32}$`));
    expect(stored()).not.toHaveProperty('orgDomain');
  });

  it.each([
    ['refused credentials', { error: 'invalid_credentials' }, 'Wrong email or password.'],
    ['another refusal', { error: 'account_locked', party_id: 'p', tenant_id: 't' }, 'account_locked'],
    ['an answer without party', { tenant_id: 't' }, 'Sign-in failed. Please try again.'],
    ['an answer without tenant', { party_id: 'p' }, 'Sign-in failed. Please try again.'],
    ['an empty error word', { error: '' }, 'Sign-in failed. Please try again.'],
    ['an answer that is a list', [], 'Sign-in failed. Please try again.'],
  ])('fails on %s and stores nothing', async (_, answer, message) => {
    post.mockResolvedValue(answer);
    await expect(loginWithPassword('ada@acme.example', 'pw')).rejects.toThrow(new Error(message));
    expect(readSession()).toBeNull();
  });

  it.each([new ServiceError('sealed POST /x failed', 502), new ServiceError('empty response')])(
    'turns the service failure "%s" into the retry sentence',
    async (failure) => {
      post.mockRejectedValue(failure);
      await expect(loginWithPassword('ada@acme.example', 'pw')).rejects.toThrow(
        new Error('Sign-in failed. Please try again.'),
      );
      expect(readSession()).toBeNull();
    },
  );

  it('lets a network failure through with its own message', async () => {
    const offline = new TypeError('Failed to fetch');
    post.mockRejectedValue(offline);
    await expect(loginWithPassword('ada@acme.example', 'pw')).rejects.toBe(offline);
    expect(readSession()).toBeNull();
  });
});
