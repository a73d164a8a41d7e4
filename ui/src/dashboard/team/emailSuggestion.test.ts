import { describe, expect, it } from 'vitest';
import { nameToken, suggestedEmail } from './emailSuggestion';

describe('nameToken', () => {
  it.each([
    ['Jean-Luc', 'jean.luc'],
    ["O'Neil", 'o.neil'],
    ['  Ada  ', 'ada'],
    ['Zoë Ångström', 'zo.ngstr.m'],
    ['--Mary--Ann--', 'mary.ann'],
    ['R2 D2', 'r2.d2'],
    ['!!!', ''],
  ])('%s → %s', (name, token) => {
    expect(nameToken(name)).toBe(token);
  });
});

describe('suggestedEmail', () => {
  it.each([
    ['Jean-Luc', "O'Neil", 'acme.example', 'jean.luc.o.neil@acme.example'],
    ['', 'Hopper', 'acme.example', 'hopper@acme.example'],
    ['Grace', '', 'acme.example', 'grace@acme.example'],
    ['Grace', 'Hopper', '', ''],
    ['', '', 'acme.example', ''],
    ['!!', '??', 'acme.example', ''],
  ])('%s + %s at "%s" → "%s"', (first, last, domain, email) => {
    expect(suggestedEmail(first, last, domain)).toBe(email);
  });
});
