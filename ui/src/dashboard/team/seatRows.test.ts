import { describe, expect, it } from 'vitest';
import { deployment } from '../../app/deployment';
import type { CheckoutResult } from '../../commerce/order';
import { messages } from '../messages';
import { seatCredentials, seatKey, seatRowProblem, seatRowsOf, type SeatRow } from './seatRows';
import { filledSeatRow } from './teamRowFixtures';

const order = (subscriptions: unknown) => ({ subscriptions }) as Partial<CheckoutResult>;

describe('seatRowsOf', () => {
  it.each<[string, Partial<CheckoutResult> | null, [string, string, number, string][]]>([
    [
      'three seats give an admin and two members',
      order([{ productId: 'zorvhealth', subscriptionCode: 'ZRV-1', seats: 3 }]),
      [
        ['zorvhealth', 'ZRV-1', 0, 'org_admin'],
        ['zorvhealth', 'ZRV-1', 1, 'member'],
        ['zorvhealth', 'ZRV-1', 2, 'member'],
      ],
    ],
    [
      'each subscription starts its own seats with an admin',
      order([
        { productId: 'a', subscriptionCode: 'ZRV-A', seats: 1 },
        { productId: 'b', subscriptionCode: 'ZRV-B', seats: 2 },
      ]),
      [
        ['a', 'ZRV-A', 0, 'org_admin'],
        ['b', 'ZRV-B', 0, 'org_admin'],
        ['b', 'ZRV-B', 1, 'member'],
      ],
    ],
    [
      'no seat count gives one seat',
      order([{ productId: 'a', subscriptionCode: 'ZRV-A' }]),
      [['a', 'ZRV-A', 0, 'org_admin']],
    ],
    [
      'no seats still give one',
      order([{ productId: 'a', subscriptionCode: 'ZRV-A', seats: 0 }]),
      [['a', 'ZRV-A', 0, 'org_admin']],
    ],
    [
      'a seat count that is no number gives one',
      order([{ productId: 'a', seats: 'many' }]),
      [['a', '', 0, 'org_admin']],
    ],
    ['no order gives none', null, []],
    ['an order without a list gives none', order('none'), []],
  ])('%s', (_, lastOrder, rows) => {
    expect(
      seatRowsOf(lastOrder).map((row) => [row.productId, row.subscriptionCode, row.seatIndex, row.role]),
    ).toEqual(rows);
  });

  it('starts every row empty and idle', () => {
    const [row] = seatRowsOf(order([{ productId: 'a', subscriptionCode: 'ZRV-A', seats: 1 }]));
    expect(row).toMatchObject({
      firstName: '',
      lastName: '',
      email: '',
      password: '',
      status: 'idle',
      errorMsg: '',
    });
  });
});

describe('seatKey', () => {
  it.each([
    [{ productId: 'zorvhealth', subscriptionCode: 'ZRV-1', seatIndex: 2 }, 'zorvhealth-ZRV-1-2'],
    [{ productId: 'zorvhealth', subscriptionCode: '', seatIndex: 0 }, 'zorvhealth-nocode-0'],
  ])('names %o as %s', (row, key) => {
    expect(seatKey(row)).toBe(key);
  });
});

describe('seatRowProblem', () => {
  it.each<[string, Partial<SeatRow>, string | null]>([
    ['a complete row', {}, null],
    ['a last name of spaces', { lastName: '   ' }, messages.seatFieldsRequired],
    ['no password', { password: '' }, messages.seatFieldsRequired],
    ['an 11-character password', { password: 'Wz9#rTq!2nB' }, messages.seatPasswordTooShort],
    ['a 12-character password', { password: 'Wz9#rTq!2nBv' }, null],
  ])('%s', (_, change, problem) => {
    expect(seatRowProblem({ ...filledSeatRow, ...change })).toBe(problem);
  });
});

describe('seatCredentials', () => {
  it.each([
    ['the address the service created', { createdEmail: 'alan.turing@acme.test' }, 'alan.turing@acme.test'],
    ['the typed address when the service named none', {}, 'alan@acme.test'],
  ])('gives three lines with %s and no line break at the end', (_, created, email) => {
    expect(seatCredentials({ ...filledSeatRow, ...created })).toBe(
      `Email:    ${email}\nPassword: Wz9#rTq!2nBvH7k@\nSign in:  ${deployment.memberSignInUrl}`,
    );
  });
});
