import { describe, expect, it } from 'vitest';
import { pageAfterSignIn, sessionEndedAddress, sessionEndedReturn } from './sessionEnd';

describe('the way back after a session ended', () => {
  it.each([
    ['customer', '/dashboard/billing', '/login', '/dashboard/billing'],
    ['customer', '/checkout', '/login', '/checkout'],
    ['operator', '/admin/customers?q=acme&sort=rate', '/admin/login', '/admin/customers?q=acme&sort=rate'],
  ] as const)('a %s session ended on %s signs in at %s and returns to %s', (ended, from, page, back) => {
    const address = new URL(sessionEndedAddress(ended, from), 'https://portal.example');
    expect(address.pathname).toBe(page);
    expect(sessionEndedReturn(address.search)).toEqual({ ended: true, next: back });
  });

  it.each([
    ['?ended=1&next=//evil.example/x', true],
    ['?ended=1&next=/\\evil.example', true],
    ['?ended=1&next=https://evil.example/', true],
    ['?next=dashboard', false],
    ['', false],
  ])('returns to no page outside this origin: %s', (search, ended) => {
    expect(sessionEndedReturn(search)).toEqual({ ended, next: undefined });
  });

  it.each([
    ['/dashboard', '/checkout', '/checkout'],
    ['/dashboard', undefined, '/dashboard'],
    ['/dashboard', '/admin/tickets', '/dashboard'],
    ['/admin', '/admin/tickets', '/admin/tickets'],
    ['/admin', '/admin', '/admin'],
    ['/admin', '/dashboard/billing', '/admin'],
    ['/admin', '/administration', '/admin'],
  ])('a sign-in landing on %s with %s to return to opens %s', (landing, next, page) => {
    expect(pageAfterSignIn(landing, next)).toBe(page);
  });
});
