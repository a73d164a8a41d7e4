import { base64UrlEncode } from './base64Url';
import { currentKeyId, getEncryptionKey } from './encryptionKey';
import { openEnvelope, sealEnvelope } from './envelope';
import {
  MalformedAnswer,
  ServiceError,
  ServiceRefusal,
  ServiceUnreachable,
  SessionEnded,
} from './serviceFailures';
import { wireError, wireRecord } from './wireRecord';
import { reportUnauthorised } from '../session/sessionEnd';

export const SEALED_MEDIA_TYPE = 'application/meridel-sealed; v=1';

interface ContentKey {
  key: CryptoKey;
  wrapped: Uint8Array;
}

/** A fresh AES-256-GCM key for one request, wrapped under the identity service's RSA key. */
async function newContentKey(): Promise<ContentKey> {
  const key = await crypto.subtle.generateKey({ name: 'AES-GCM', length: 256 }, true, ['encrypt', 'decrypt']);
  const raw = await crypto.subtle.exportKey('raw', key);
  const rsaKey = await getEncryptionKey();
  const wrapped = await crypto.subtle.encrypt({ name: 'RSA-OAEP' }, rsaKey, raw);
  return { key, wrapped: new Uint8Array(wrapped) };
}

/** The operation's own headers, then the caller's laid over them (same name, caller wins). */
function layeredHeaders(own: Record<string, string>, caller: HeadersInit | undefined): Headers {
  const headers = new Headers(own);
  new Headers(caller).forEach((value, name) => headers.set(name, value));
  return headers;
}

async function openAnswer(text: string, contentKey: CryptoKey): Promise<unknown> {
  // A service may answer a sealed request in the clear.
  if (text.startsWith('{') || text.startsWith('[')) return JSON.parse(text);
  const { iv, ciphertext } = openEnvelope(text);
  const plain = await crypto.subtle.decrypt({ name: 'AES-GCM', iv }, contentKey, ciphertext);
  return JSON.parse(new TextDecoder().decode(plain));
}

async function decodeAnswer(response: Response, contentKey?: CryptoKey): Promise<unknown> {
  const text = (await response.text()).trim();
  if (text === '') throw new MalformedAnswer('empty response');
  let answer: unknown;
  try {
    answer = contentKey ? await openAnswer(text, contentKey) : JSON.parse(text);
  } catch (error) {
    throw error instanceof MalformedAnswer
      ? error
      : new MalformedAnswer('unreadable answer', { cause: error });
  }
  const word = wireError(wireRecord(answer));
  if (word) throw new ServiceRefusal(word, wireRecord(answer));
  return answer;
}

/** The answer to the request, or the failure it is, by kind; `what` names the request in a failure. */
async function exchange(
  what: string,
  path: string,
  init: RequestInit & { headers: Headers },
  contentKey?: CryptoKey,
): Promise<unknown> {
  let response: Response;
  try {
    response = await fetch(path, init);
  } catch (error) {
    throw new ServiceUnreachable(error);
  }
  const failed = `${what} ${path} failed`;
  if (response.status === 401) {
    reportUnauthorised(init.headers);
    throw new SessionEnded(failed);
  }
  if (!response.ok) throw new ServiceError(failed, response.status);
  return decodeAnswer(response, contentKey);
}

/**
 * Posts `body` sealed in an envelope and returns the decoded answer. Fails only with the kinds of
 * `serviceFailures.ts`; an answer with an error word is a `ServiceRefusal`.
 */
export async function sealedPost(path: string, body: unknown, options: RequestInit = {}): Promise<unknown> {
  const { key, wrapped } = await newContentKey();
  const iv = crypto.getRandomValues(new Uint8Array(12));
  const plain = new TextEncoder().encode(JSON.stringify(body));
  const ciphertext = new Uint8Array(await crypto.subtle.encrypt({ name: 'AES-GCM', iv }, key, plain));
  const kid = currentKeyId();
  const envelope = sealEnvelope(kid, wrapped, iv, ciphertext);

  const headers = layeredHeaders(
    { 'Content-Type': SEALED_MEDIA_TYPE, Accept: SEALED_MEDIA_TYPE, 'X-Meridel-Kid': kid },
    options.headers,
  );
  return exchange(
    'sealed POST',
    path,
    { method: 'POST', credentials: 'include', ...options, headers, body: envelope },
    key,
  );
}

/** Reads `path`, asking for an answer sealed under a fresh content key sent in "X-Meridel-EncKey". */
export async function sealedGet(path: string, options: RequestInit = {}): Promise<unknown> {
  const { key, wrapped } = await newContentKey();
  const headers = layeredHeaders(
    {
      Accept: SEALED_MEDIA_TYPE,
      'X-Meridel-Kid': currentKeyId(),
      'X-Meridel-EncKey': base64UrlEncode(wrapped),
    },
    options.headers,
  );
  return exchange('sealed GET', path, { credentials: 'include', ...options, headers }, key);
}

/** Reads `path` in the clear, for the few public reads that are not sealed; fails as the sealed calls do. */
export function clearGet(path: string, options: RequestInit = {}): Promise<unknown> {
  return exchange('GET', path, { ...options, headers: new Headers(options.headers) });
}
