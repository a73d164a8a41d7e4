import { describe, expect, it } from 'vitest';
import { generatePassword, passwordClasses } from './generatePassword';

const classes = Object.values(passwordClasses);
const allowed = new Set(classes.join(''));

describe('generatePassword', () => {
  it.each([
    [4, 12],
    [8, 12],
    [12, 12],
    [16, 16],
    [30, 30],
    [40, 30],
  ])('asked for %i characters gives %i', (asked, length) => {
    expect(generatePassword(asked)).toHaveLength(length);
  });

  it('is 16 characters long by default', () => {
    expect(generatePassword()).toHaveLength(16);
  });

  it('always has a character of each class and nothing outside them', () => {
    for (let round = 0; round < 500; round++) {
      const password = generatePassword(12);
      for (const set of classes) expect([...password].some((char) => set.includes(char))).toBe(true);
      expect([...password].every((char) => allowed.has(char))).toBe(true);
      expect(password).not.toMatch(/[loIO01]/);
    }
  });

  it('shuffles the guaranteed characters: no position keeps one class', () => {
    // Without the shuffle the first four positions would always be lower, upper, digit, symbol.
    const samples = Array.from({ length: 1000 }, () => generatePassword(12));
    for (let position = 0; position < 12; position++) {
      const seen = samples.map((password) => password[position]);
      for (const set of classes) {
        const share = seen.filter((char) => set.includes(char)).length / samples.length;
        expect(share, `position ${position}`).toBeGreaterThan(0);
        expect(share, `position ${position}`).toBeLessThan(0.9);
      }
      expect(new Set(seen).size, `position ${position}`).toBeGreaterThan(40);
    }
  });
});
