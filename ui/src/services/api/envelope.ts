import { base64UrlDecode, base64UrlEncode } from './base64Url';
import { MalformedAnswer } from './serviceFailures';

/** "ZV1" and a zero byte. */
const MAGIC = [0x5a, 0x56, 0x31, 0x00] as const;
const VERSION = 1;
const IV_LENGTH = 12;

/** The request envelope's text: magic, version, key id, wrapped content key, iv, ciphertext with tag. */
export function sealEnvelope(
  kid: string,
  wrappedKey: Uint8Array,
  iv: Uint8Array,
  ciphertext: Uint8Array,
): string {
  const kidBytes = new TextEncoder().encode(kid);
  if (kidBytes.length > 0xff) throw new Error('kid too long');
  if (wrappedKey.length > 0xffff) throw new Error('enc_key too long');
  if (iv.length !== IV_LENGTH) throw new Error('iv must be 12 bytes');

  const envelope = new Uint8Array(
    6 + kidBytes.length + 2 + wrappedKey.length + IV_LENGTH + ciphertext.length,
  );
  let offset = 0;
  const put = (bytes: ArrayLike<number>) => {
    envelope.set(bytes, offset);
    offset += bytes.length;
  };
  put(MAGIC);
  put([VERSION, kidBytes.length]);
  put(kidBytes);
  put([wrappedKey.length >> 8, wrappedKey.length & 0xff]);
  put(wrappedKey);
  put(iv);
  put(ciphertext);
  return base64UrlEncode(envelope);
}

/** The iv and ciphertext of an answer envelope; its key id is skipped, not compared. */
export function openEnvelope(text: string): {
  iv: Uint8Array<ArrayBuffer>;
  ciphertext: Uint8Array<ArrayBuffer>;
} {
  let bytes: Uint8Array<ArrayBuffer>;
  try {
    bytes = base64UrlDecode(text);
  } catch {
    // Text that is not even base64url is no envelope either.
    throw new MalformedAnswer('bad magic');
  }
  if (bytes.length < MAGIC.length || MAGIC.some((byte, index) => bytes[index] !== byte)) {
    throw new MalformedAnswer('bad magic');
  }
  const version = bytes[4];
  if (version === undefined) throw new MalformedAnswer('bad version');
  if (version !== VERSION) throw new MalformedAnswer(`bad version ${version}`);
  const ivStart = 6 + bytes[5];
  return { iv: bytes.slice(ivStart, ivStart + IV_LENGTH), ciphertext: bytes.slice(ivStart + IV_LENGTH) };
}
