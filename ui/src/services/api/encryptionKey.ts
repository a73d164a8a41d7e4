import { deployment } from '../../app/deployment';
import { ServiceError } from './serviceFailures';

/** The key id used when the service's key comes without one, and the built-in fallback key's id. */
export const DEFAULT_KEY_ID = 'fpagpg-mgkkxf-0451-65';

const KEY_PATH = '/api/zeruzo/api/v1/jwks/encryption';
const RSA_OAEP = { name: 'RSA-OAEP', hash: 'SHA-256' } as const;

// For the life of the page: once a key is imported it is never asked for again.
let cachedKey: CryptoKey | undefined;
let keyId = DEFAULT_KEY_ID;

/** The key id of the key that `getEncryptionKey` last settled on. */
export function currentKeyId(): string {
  return keyId;
}

async function fetchServiceKey(): Promise<{ key: CryptoKey; kid: string }> {
  const response = await fetch(KEY_PATH, { credentials: 'include' });
  if (!response.ok) throw new Error(`encryption key answered ${response.status}`);
  const jwk = (await response.json()) as JsonWebKey & { kid?: unknown };
  const kid = typeof jwk.kid === 'string' && jwk.kid !== '' ? jwk.kid : DEFAULT_KEY_ID;
  return { key: await crypto.subtle.importKey('jwk', jwk, RSA_OAEP, false, ['encrypt']), kid };
}

async function importFallbackKey(): Promise<{ key: CryptoKey; kid: string }> {
  const jwk = deployment.fallbackEncryptionKey as (JsonWebKey & { kid?: string }) | null;
  // Without a built-in key the service's own key was the only one: its failure is the service's.
  if (!jwk) throw new ServiceError('encryption key unavailable');
  return {
    key: await crypto.subtle.importKey('jwk', jwk, RSA_OAEP, false, ['encrypt']),
    kid: jwk.kid ?? DEFAULT_KEY_ID,
  };
}

/** The identity service's public encryption key, or the built-in one when it cannot be had. */
export async function getEncryptionKey(): Promise<CryptoKey> {
  if (cachedKey) return cachedKey;
  let settled: { key: CryptoKey; kid: string };
  try {
    settled = await fetchServiceKey();
  } catch {
    settled = await importFallbackKey();
  }
  keyId = settled.kid;
  cachedKey = settled.key;
  return settled.key;
}
