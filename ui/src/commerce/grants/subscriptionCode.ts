/** Digits and upper-case letters without I, L, O and U, so that a code read aloud is not misheard. */
export const SUBSCRIPTION_CODE_ALPHABET = '0123456789ABCDEFGHJKMNPQRSTVWXYZ';

/** "ZRV-" and three groups of four characters, e.g. ZRV-7K2M-Q9XA-04TD. */
export function newSubscriptionCode(): string {
  // 256 is a multiple of the alphabet's 32 characters, so every character is equally likely.
  const bytes = crypto.getRandomValues(new Uint8Array(12));
  const characters = Array.from(bytes, (byte) => SUBSCRIPTION_CODE_ALPHABET[byte % 32]).join('');
  return ['ZRV', characters.slice(0, 4), characters.slice(4, 8), characters.slice(8)].join('-');
}
