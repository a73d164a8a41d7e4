import { describe, expect, it } from 'vitest';
import { formatMoney } from './formatMoney';

describe('formatMoney', () => {
  it.each([
    [0, '$0'],
    [999, '$999'],
    [999.4, '$999'],
    [999.6, '$1000'],
    [1000, '$1k'],
    [1050, '$1.1k'],
    [12_340, '$12.3k'],
    [999_949, '$999.9k'],
    [999_950, '$1000k'],
    [1_000_000, '$1M'],
    [2_000_000, '$2M'],
    [2_460_000, '$2.5M'],
  ])('writes %d as %s', (amount, text) => {
    expect(formatMoney(amount)).toBe(text);
  });
});
