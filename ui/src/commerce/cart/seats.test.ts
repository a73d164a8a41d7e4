import { describe, expect, it } from 'vitest';
import { parseSeats } from './seats';

describe('parseSeats', () => {
  it.each([
    ['25', 25],
    [' 7 ', 7],
    ['2.9', 2],
    ['', 1],
    ['0', 1],
    ['-4', 1],
    ['abc', 1],
    ['1e400', 1],
    ['10000', 10000],
    ['20000', 10000],
    ['1e6', 10000],
  ])('reads %j as %d', (text, seats) => {
    expect(parseSeats(text)).toBe(seats);
  });
});
