import { describe, expect, it } from 'vitest';
import { base64UrlDecode, base64UrlEncode } from './base64Url';
import { openEnvelope, sealEnvelope } from './envelope';
import { ServiceError } from './serviceFailures';

const bytes = (length: number, fill = 7) => new Uint8Array(length).fill(fill);
const iv = bytes(12, 1);

describe('base64url text', () => {
  it('round-trips every byte value without "=", "+" or "/"', () => {
    const all = Uint8Array.from({ length: 256 }, (_, index) => index);
    for (let length = 0; length <= 5; length++) {
      const text = base64UrlEncode(all.subarray(250 - length));
      expect(text).not.toMatch(/[=+/]/);
      expect(base64UrlDecode(text)).toEqual(all.subarray(250 - length));
    }
  });

  it('round-trips a text longer than one encoding chunk', () => {
    const large = Uint8Array.from({ length: 40_003 }, (_, index) => (index * 7) % 256);
    expect(base64UrlDecode(base64UrlEncode(large))).toEqual(large);
  });

  it.each([
    ['', []],
    ['-_8', [0xfb, 0xff]],
    ['AAE', [0, 1]],
    ['AAE=', [0, 1]],
    ['AA', [0]],
    ['AA==', [0]],
  ])('decodes %j', (text, expected) => {
    expect(Array.from(base64UrlDecode(text))).toEqual(expected);
  });

  it.each(['A', 'AAAAA', 'AA+A', 'AA/A', 'A A=', 'AA=A'])('rejects %j', (text) => {
    expect(() => base64UrlDecode(text)).toThrow('invalid base64url text');
  });
});

describe('sealEnvelope', () => {
  it('writes the fields in order with big-endian lengths', () => {
    const wrapped = bytes(300, 9);
    const envelope = base64UrlDecode(sealEnvelope('kid-1', wrapped, iv, Uint8Array.of(0xaa, 0xbb)));
    expect(Array.from(envelope.subarray(0, 6))).toEqual([0x5a, 0x56, 0x31, 0, 1, 5]);
    expect(new TextDecoder().decode(envelope.subarray(6, 11))).toBe('kid-1');
    expect(Array.from(envelope.subarray(11, 13))).toEqual([0x01, 0x2c]);
    expect(envelope.subarray(13, 313)).toEqual(wrapped);
    expect(envelope.subarray(313, 325)).toEqual(iv);
    expect(Array.from(envelope.subarray(325))).toEqual([0xaa, 0xbb]);
  });

  it('puts the wrapped-key length right after an empty key id', () => {
    const envelope = base64UrlDecode(sealEnvelope('', bytes(2), iv, new Uint8Array()));
    expect(Array.from(envelope.subarray(5, 10))).toEqual([0, 0, 2, 7, 7]);
  });

  it('gives the documented sizes for "{}" under the default key id', () => {
    // "{}" encrypts to 2 bytes of ciphertext and the 16-byte tag.
    const text = sealEnvelope('fpagpg-mgkkxf-0451-65', bytes(256), iv, bytes(18));
    expect(base64UrlDecode(text)).toHaveLength(315);
    expect(text).toHaveLength(420);
  });

  it.each([
    ['a key id of 255 bytes', 'k'.repeat(255), 256, 12, null],
    ['255 bytes of which two-byte characters', 'é'.repeat(127) + 'k', 256, 12, null],
    ['a key id of 256 bytes', 'k'.repeat(256), 256, 12, 'kid too long'],
    ['128 two-byte characters', 'é'.repeat(128), 256, 12, 'kid too long'],
    ['a wrapped key of 65535 bytes', 'k', 65535, 12, null],
    ['a wrapped key of 65536 bytes', 'k', 65536, 12, 'enc_key too long'],
    ['an iv of 11 bytes', 'k', 256, 11, 'iv must be 12 bytes'],
    ['an iv of 13 bytes', 'k', 256, 13, 'iv must be 12 bytes'],
  ])('with %s', (_, kid, wrappedLength, ivLength, failure) => {
    const seal = () => sealEnvelope(kid, bytes(wrappedLength), bytes(ivLength), bytes(18));
    if (failure === null) {
      expect(base64UrlDecode(seal())[5]).toBe(new TextEncoder().encode(kid).length);
    } else {
      expect(seal).toThrow(failure);
      expect(seal).not.toThrow(ServiceError);
    }
  });
});

describe('openEnvelope', () => {
  const answer = (head: number[], kid: string) =>
    base64UrlEncode(
      Uint8Array.from([...head, kid.length, ...new TextEncoder().encode(kid), ...iv, 0xcc, 0xdd]),
    );

  it('skips any key id and returns the iv and the ciphertext', () => {
    const opened = openEnvelope(answer([0x5a, 0x56, 0x31, 0, 1], 'not-the-request-kid'));
    expect(opened.iv).toEqual(iv);
    expect(Array.from(opened.ciphertext)).toEqual([0xcc, 0xdd]);
  });

  it.each([
    ['a wrong magic byte', answer([0x5a, 0x56, 0x32, 0, 1], 'k'), 'bad magic'],
    ['fewer than four bytes', base64UrlEncode(Uint8Array.of(0x5a, 0x56, 0x31)), 'bad magic'],
    ['no bytes at all', '', 'bad magic'],
    ['text that is not base64url', '<html>', 'bad magic'],
    ['version 2', answer([0x5a, 0x56, 0x31, 0, 2], 'k'), 'bad version 2'],
    ['version 0', answer([0x5a, 0x56, 0x31, 0, 0], 'k'), 'bad version 0'],
  ])('refuses %s with a ServiceError without status', (_, text, message) => {
    let failure: unknown;
    try {
      openEnvelope(text);
    } catch (error) {
      failure = error;
    }
    expect(failure).toBeInstanceOf(ServiceError);
    expect(failure).toMatchObject({ message, status: undefined });
  });
});
