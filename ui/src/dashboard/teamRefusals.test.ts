import { describe, expect, it } from 'vitest';
import { teamRefusalMessage } from './messages';

describe('teamRefusalMessage', () => {
  // The words the identity service's team provisioning refuses with.
  it.each([
    'unknown_subscription',
    'product_mismatch',
    'seats_full',
    'email_unavailable',
    'password_policy',
    'forbidden',
  ])('puts %s in a sentence', (word) => {
    const sentence = teamRefusalMessage(word);
    expect(sentence).not.toContain(word);
    expect(sentence).toMatch(/^[A-Z].*\.$/);
  });

  it('leaves a word it does not know for the page to explain', () => {
    expect(teamRefusalMessage('a_new_word')).toBe('a_new_word');
  });
});
