import { describe, expect, it } from 'vitest';
import { highlightsFrom, taglineFrom } from './descriptionText';

describe('taglineFrom', () => {
  it.each([
    ['Encrypted mail — end-to-end, custom domains.', 'Encrypted mail'],
    ['  Spaced title  – en dash details', 'Spaced title'],
    ['First — second — third', 'First'],
    ['No dash at all.', 'No dash at all.'],
  ])('%j gives %j', (description, tagline) => {
    expect(taglineFrom(description)).toBe(tagline);
  });
});

describe('highlightsFrom', () => {
  it.each([
    [
      'three pieces from commas and "and"',
      'Encrypted mail — end-to-end encryption, custom domains and zero ads.',
      ['end-to-end encryption', 'custom domains', 'zero ads'],
    ],
    [
      'semicolons, "&" and "AND" in any case',
      'Title – alpha; beta & gamma AND delta',
      ['alpha', 'beta', 'gamma'],
    ],
    [
      'segments after the first joined with a space',
      'Title — alpha, beta — gamma.',
      ['Title', 'alpha', 'beta gamma'],
    ],
    [
      'fewer than three pieces: the short title leads',
      'Notes — checklists and sketches.',
      ['Notes', 'checklists', 'sketches'],
    ],
    ['only short pieces: the short title alone', 'Tiny — a, bc and ok.', ['Tiny']],
    [
      'no dash: the whole description leads',
      'Plain words, no dash',
      ['Plain words, no dash', 'Plain words', 'no dash'],
    ],
    [
      'a "band" inside a word is no separator',
      'Radio — broadband, wideband, narrowband',
      ['broadband', 'wideband', 'narrowband'],
    ],
    [
      'only one trailing full stop is removed',
      'Ellipsis — wait, more, and so on..',
      ['wait', 'more', 'so on.'],
    ],
  ])('%s', (_case, description, highlights) => {
    expect(highlightsFrom(description)).toEqual(highlights);
  });
});
