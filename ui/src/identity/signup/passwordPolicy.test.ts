import { describe, expect, it } from 'vitest';
import { evaluatePassword, passwordPolicy, strengthLabel } from './passwordPolicy';

const acme = { adminEmail: 'jane@acme.example', domain: 'acme.example' };

describe('evaluatePassword', () => {
  it.each([
    // One of each kind, nine distinct characters: 10 for the length and 10 per kind.
    ['Qbcdefg7!', acme, 50, []],
    ['', acme, 0, ['len', 'upper', 'lower', 'digit', 'special', 'charset', 'notIdentity']],
    ['Qbcdefg7 !', acme, 55, ['charset']],
    ['Qbcdjane7!', acme, 55, ['notIdentity']],
    ['QbcdJANE7!', acme, 55, ['notIdentity']],
    ['QbcACMEx7!', acme, 55, ['notIdentity']],
    // Parts shorter than three characters are allowed inside the password.
    ['Qbcjo7!xyz', { adminEmail: 'jo@io.example', domain: 'io.example' }, 55, []],
    ['Qbcdefg7!', { adminEmail: '', domain: '' }, 50, []],
    ['Aa1!Bb2@Cc3#Dd4$Ee5%Ff6^Gg7&Hh8', acme, 100, ['len']],
    ['Aa1!Aa1!Aa1!', acme, 70, []],
    ['Ab1!Cd2?Ef3*Gh4-', acme, 90, []],
    ['Ab1!Cd2?Ef3*Gh4-Ij5_', acme, 100, []],
    ['abcdefgh', acme, 20, ['upper', 'digit', 'special']],
    ['Pässword1!', acme, 50, ['charset']],
  ])('evaluates %j', (password, context, score, failed) => {
    expect(evaluatePassword(password, context)).toEqual({ score, failed, allPassed: failed.length === 0 });
  });
});

describe('passwordPolicy', () => {
  it('names its seven rules in the order they are shown', () => {
    expect(passwordPolicy.map((rule) => rule.label)).toEqual([
      'Between 8 and 30 characters',
      'At least one uppercase letter (A–Z)',
      'At least one lowercase letter (a–z)',
      'At least one digit (0–9)',
      'At least one allowed special character (!@#$%^&*?_-)',
      'Only letters, digits and allowed specials',
      'Does not contain your name or organisation domain',
    ]);
  });
});

describe('strengthLabel', () => {
  it.each([
    [0, 'Too weak', '#EF4444'],
    [29, 'Too weak', '#EF4444'],
    [30, 'Fair', '#F59E0B'],
    [59, 'Fair', '#F59E0B'],
    [60, 'Strong', '#10B981'],
    [84, 'Strong', '#10B981'],
    [85, 'Excellent', '#0F766E'],
    [100, 'Excellent', '#0F766E'],
  ])('labels %i as %s', (score, text, colour) => {
    expect(strengthLabel(score)).toEqual({ text, colour });
  });
});
