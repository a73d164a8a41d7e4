import { describe, expect, it, vi } from 'vitest';
import { readAdminSession, writeAdminSession } from './adminSession';
import { formatHandle, HANDLE_ALPHABET, randomHandle } from './handle';
import { readSession, writeSession, type Session } from './session';

const session: Session = {
  partyId: 'p-1',
  tenantId: 't-1',
  email: 'ada@example.org',
  displayName: 'Ada',
  isAdmin: false,
  handle: 'abcdefghijklmnopqrstuvwxyzABCDEF',
};

describe('stored records', () => {
  it.each([
    ['a missing key', null],
    ['text that is not JSON', '{"partyId":'],
  ])('reads %s as no session and no admin session', (_, stored) => {
    for (const key of ['meridel.portal.session', 'meridel.portal.admin-session']) {
      if (stored !== null) localStorage.setItem(key, stored);
    }
    expect(readSession()).toBeNull();
    expect(readAdminSession()).toBeNull();
  });

  it.each([
    ['a list', '[]'],
    ['a list of a session', JSON.stringify([session])],
    ['a bare text', '"p-1"'],
    ['a number', '42'],
    ['a record without party', JSON.stringify({ ...session, partyId: undefined })],
    ['a record whose tenant is no text', JSON.stringify({ ...session, tenantId: 7 })],
  ])('reads %s as no session', (_, stored) => {
    localStorage.setItem('meridel.portal.session', stored);
    expect(readSession()).toBeNull();
  });

  it('gives a stored session without handle a fresh random handle on every read, without storing it', () => {
    const { handle: _, ...withoutHandle } = session;
    localStorage.setItem('meridel.portal.session', JSON.stringify(withoutHandle));
    const first = readSession()!.handle;
    const second = readSession()!.handle;
    expect(first).toMatch(/^[a-zA-Z0-9]{32}$/);
    expect(second).not.toBe(first);
    expect(JSON.parse(localStorage.getItem('meridel.portal.session')!)).not.toHaveProperty('handle');
  });

  it('leaves missing optional fields out of the stored JSON', () => {
    writeSession(session);
    expect(localStorage.getItem('meridel.portal.session')).toBe(JSON.stringify(session));
    expect(readSession()).toEqual(session);
  });

  it.each([
    ['session', () => writeSession(null), 'meridel-session-change'],
    ['admin session', () => writeAdminSession(null), 'sllquzi-fadfl-change'],
  ])('announces a %s write even when nothing was stored', (_, write, event) => {
    const listener = vi.fn();
    window.addEventListener(event, listener);
    write();
    window.removeEventListener(event, listener);
    expect(listener).toHaveBeenCalledTimes(1);
  });

  it('does not announce a write that storage refused', () => {
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    const listener = vi.fn();
    window.addEventListener('meridel-session-change', listener);
    expect(() => writeSession(session)).toThrow('full');
    window.removeEventListener('meridel-session-change', listener);
    expect(listener).not.toHaveBeenCalled();
  });
});

describe('handles', () => {
  it('draws from the 62-character alphabet with the requested length', () => {
    const handle = randomHandle(500);
    expect(handle).toHaveLength(500);
    expect([...handle].every((c) => HANDLE_ALPHABET.includes(c))).toBe(true);
    expect(randomHandle()).toHaveLength(32);
  });

  it.each([
    ['abcdefghij', '@abcdefgh ij'],
    ['abcdefghABCDEFGH12345678stuvwxyz', '@abcdefgh ABCDEFGH 12345678 stuvwxyz'],
    ['', '@'],
  ])('formats %s as %s', (handle, shown) => {
    expect(formatHandle(handle)).toBe(shown);
  });
});
