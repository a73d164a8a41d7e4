export const HANDLE_ALPHABET = 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789';

/** A handle of `length` characters drawn from the cryptographic random source. */
export function randomHandle(length = 32): string {
  const bytes = crypto.getRandomValues(new Uint8Array(length));
  return Array.from(bytes, (byte) => HANDLE_ALPHABET[byte % HANDLE_ALPHABET.length]).join('');
}

/** "@" and the handle in groups of eight characters. */
export function formatHandle(handle: string): string {
  return '@' + (handle.match(/.{1,8}/g) ?? []).join(' ');
}
