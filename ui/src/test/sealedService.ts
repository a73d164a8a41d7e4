import { base64UrlDecode, base64UrlEncode } from '../services/api/base64Url';

/**
 * The service's side of the envelope, for tests: an RSA-OAEP key pair, and the opening of request
 * envelopes and sealing of answers under the request's content key.
 */
export interface SealedServiceKeys {
  publicJwk: JsonWebKey;
  privateKey: CryptoKey;
}

export async function newServiceKeys(): Promise<SealedServiceKeys> {
  const pair = await crypto.subtle.generateKey(
    { name: 'RSA-OAEP', modulusLength: 2048, publicExponent: new Uint8Array([1, 0, 1]), hash: 'SHA-256' },
    true,
    ['encrypt', 'decrypt'],
  );
  return { publicJwk: await crypto.subtle.exportKey('jwk', pair.publicKey), privateKey: pair.privateKey };
}

/** The fields of a request envelope, with the content key unwrapped. */
export interface OpenedRequest {
  kid: string;
  wrappedKeyLength: number;
  contentKey: CryptoKey;
  body: unknown;
}

async function unwrapContentKey(privateKey: CryptoKey, wrapped: Uint8Array<ArrayBuffer>): Promise<CryptoKey> {
  const raw = await crypto.subtle.decrypt({ name: 'RSA-OAEP' }, privateKey, wrapped);
  return crypto.subtle.importKey('raw', raw, 'AES-GCM', false, ['encrypt', 'decrypt']);
}

export async function openRequest(privateKey: CryptoKey, text: string): Promise<OpenedRequest> {
  const bytes = base64UrlDecode(text);
  const kidLength = bytes[5];
  const kid = new TextDecoder().decode(bytes.subarray(6, 6 + kidLength));
  const wrappedKeyLength = (bytes[6 + kidLength] << 8) | bytes[7 + kidLength];
  const wrappedStart = 8 + kidLength;
  const ivStart = wrappedStart + wrappedKeyLength;
  const contentKey = await unwrapContentKey(privateKey, bytes.subarray(wrappedStart, ivStart));
  const plain = await crypto.subtle.decrypt(
    { name: 'AES-GCM', iv: bytes.subarray(ivStart, ivStart + 12) },
    contentKey,
    bytes.subarray(ivStart + 12),
  );
  return { kid, wrappedKeyLength, contentKey, body: JSON.parse(new TextDecoder().decode(plain)) };
}

/** The content key a sealed read sends in "X-Meridel-EncKey". */
export function contentKeyOfRead(privateKey: CryptoKey, encKeyHeader: string): Promise<CryptoKey> {
  return unwrapContentKey(privateKey, base64UrlDecode(encKeyHeader));
}

/** An answer envelope (magic, version, key id, iv, ciphertext) for `answer` under `contentKey`. */
export async function sealAnswer(
  contentKey: CryptoKey,
  answer: unknown,
  kid = 'answer-kid',
): Promise<string> {
  const kidBytes = new TextEncoder().encode(kid);
  const iv = crypto.getRandomValues(new Uint8Array(12));
  const plain = new TextEncoder().encode(JSON.stringify(answer));
  const ciphertext = new Uint8Array(await crypto.subtle.encrypt({ name: 'AES-GCM', iv }, contentKey, plain));
  const envelope = new Uint8Array([
    0x5a,
    0x56,
    0x31,
    0x00,
    1,
    kidBytes.length,
    ...kidBytes,
    ...iv,
    ...ciphertext,
  ]);
  return base64UrlEncode(envelope);
}
