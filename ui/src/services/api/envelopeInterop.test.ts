import { describe, expect, it } from 'vitest';
// Answers sealed by the platform's own code, committed beside the platform's tests.
import platformAnswers from '../../../../contracts/fixtures/envelope/platform-answers.json';
import { base64UrlDecode } from './base64Url';
import { openEnvelope } from './envelope';

interface AnswerFixture {
  name: string;
  content_key: string;
  envelope: string;
  answer: unknown;
}

const fixtures: AnswerFixture[] = platformAnswers;

describe('answers sealed by the platform', () => {
  it('are there to open', () => {
    expect(fixtures.length).toBeGreaterThan(0);
  });

  it.each(fixtures.map((fixture) => [fixture.name, fixture] as const))('opens %s', async (_, fixture) => {
    const key = await crypto.subtle.importKey('raw', base64UrlDecode(fixture.content_key), 'AES-GCM', false, [
      'decrypt',
    ]);
    const { iv, ciphertext } = openEnvelope(fixture.envelope);
    const plain = await crypto.subtle.decrypt({ name: 'AES-GCM', iv }, key, ciphertext);
    expect(JSON.parse(new TextDecoder().decode(plain))).toEqual(fixture.answer);
  });
});
