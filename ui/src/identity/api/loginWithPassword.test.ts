import { describe, expect, it, vi } from 'vitest';
import { HANDLE_ALPHABET } from '../../services/stores/handle';
import { readSession } from '../../services/stores/session';
import { fakeService, type Answer } from '../../test/fakeService';
import { loginWithPassword } from './loginWithPassword';
import { signInFailure } from './messages';

const LOGIN = '/api/zeruzo/api/v1/auth/login';
const answering = (answer: Answer) => fakeService().on(LOGIN, answer);

// The sentence the sign-in page shows for the failure the login gives.
const failureShown = () => loginWithPassword('ada@acme.example', 'pw').then(() => 'signed in', signInFailure);

const stored = () => JSON.parse(window.localStorage.getItem('meridel.portal.session') ?? 'null') as unknown;

describe('loginWithPassword', () => {
  it('posts the credentials exactly as entered and stores the session the answer describes', async () => {
    const service = answering({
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

    expect(service.calls).toMatchObject([
      { method: 'POST', path: LOGIN, body: { email: 'Ada@Acme.example', password: ' pass word ' } },
    ]);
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
    answering({ party_id: 'p-1', tenant_id: 't-1' });
    const session = await loginWithPassword('ada@acme.example', 'pw');
    expect(session).toMatchObject({ displayName: 'ada@acme.example', isAdmin: false });
    expect(session.handle).toMatch(new RegExp(`^[${HANDLE_ALPHABET}]{32}$`));
    expect(stored()).not.toHaveProperty('orgDomain');
  });

  it.each<[string, Answer, string]>([
    ['refused credentials', { error: 'invalid_credentials' }, 'Wrong email or password.'],
    ['another refusal', { error: 'account_locked', party_id: 'p', tenant_id: 't' }, 'account_locked'],
    [
      'a guess the platform would not check',
      { error: 'too_many_attempts', message: 'Too many attempts. Try again in 3 minutes.' },
      'Too many attempts. Try again in 3 minutes.',
    ],
    ['a refused guess without its sentence', { error: 'too_many_attempts' }, 'too_many_attempts'],
    ['an answer without party', { tenant_id: 't' }, 'Sign-in failed. Please try again.'],
    ['an answer without tenant', { party_id: 'p' }, 'Sign-in failed. Please try again.'],
    ['an empty error word', { error: '' }, 'Sign-in failed. Please try again.'],
    ['an answer that is a list', [], 'Sign-in failed. Please try again.'],
  ])('fails on %s and stores nothing', async (_, answer, message) => {
    answering(answer);
    await expect(failureShown()).resolves.toBe(message);
    expect(readSession()).toBeNull();
  });

  it.each([
    ['a failure status', new Response('bad gateway', { status: 502 })],
    ['an empty answer', new Response('  ')],
    ['a damaged sealed answer', new Response('AAAA')],
  ])('turns %s into the retry sentence', async (_, answer) => {
    answering(answer);
    await expect(failureShown()).resolves.toBe('Sign-in failed. Please try again.');
    expect(readSession()).toBeNull();
  });

  it('lets a network failure through with its own message', async () => {
    const offline = new TypeError('Failed to fetch');
    answering(() => {
      throw offline;
    });
    await expect(loginWithPassword('ada@acme.example', 'pw')).rejects.toMatchObject({ cause: offline });
    await expect(failureShown()).resolves.toBe('Failed to fetch');
    expect(readSession()).toBeNull();
  });
});
