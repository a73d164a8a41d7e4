/** Base64url text (RFC 4648 "-" and "_" alphabet) without "=" padding. */
export function base64UrlEncode(bytes: Uint8Array): string {
  let binary = '';
  // Chunked so that large envelopes stay below the engine's argument limit.
  for (let start = 0; start < bytes.length; start += 0x8000) {
    binary += String.fromCharCode(...bytes.subarray(start, start + 0x8000));
  }
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

type NativeDecode = (text: string, options: { alphabet: 'base64url' }) => Uint8Array<ArrayBuffer>;

// Engines that decode base64 themselves (Chromium 140 and later, recent WebKit) do it many times
// faster than a script can: the console's listings are megabytes of sealed answer.
const nativeDecode = (Uint8Array as { fromBase64?: NativeDecode }).fromBase64?.bind(Uint8Array);

/** Accepts base64url text with or without padding; fails on text that is not base64url. */
export function base64UrlDecode(text: string): Uint8Array<ArrayBuffer> {
  if (!/^[A-Za-z0-9_-]*={0,2}$/.test(text) || text.replace(/=+$/, '').length % 4 === 1) {
    throw new Error('invalid base64url text');
  }
  if (nativeDecode) return nativeDecode(text, { alphabet: 'base64url' });
  const unpadded = text.replace(/=+$/, '').replace(/-/g, '+').replace(/_/g, '/');
  const binary = atob(unpadded.padEnd(Math.ceil(unpadded.length / 4) * 4, '='));
  // A plain loop: Uint8Array.from with a mapper walks the text through its string iterator, which
  // costs tens of milliseconds per answer of the console's listings.
  const bytes = new Uint8Array(binary.length);
  for (let index = 0; index < binary.length; index += 1) bytes[index] = binary.charCodeAt(index);
  return bytes;
}
