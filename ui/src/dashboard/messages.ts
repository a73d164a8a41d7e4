/** The dashboard's sentences, and the service's error words turned into them. */
export const messages = {
  cardSaveFailed: 'Could not save the card. Please try again.',
  removeCardConfirm: 'Remove this card? Subscriptions tied to it will use your default card on renewal.',
  ticketFieldsRequired: 'Subject and message are required.',
  ticketSubmitFailed: 'Could not submit. Please try again.',
  adminFieldsRequired: 'Fill in first name, last name, and email.',
  adminPasswordTooShort: 'Click 🎲 to generate a strong password (12–30 chars).',
  adminSubscriptionRequired: 'Pick a subscription for this admin.',
  seatFieldsRequired: 'Fill in all fields and click 🎲 to generate a password.',
  seatPasswordTooShort: 'Password must be at least 12 characters.',
} as const;

const autoRenewalWords: Record<string, string> = {
  unauthorised: 'Your session has ended. Sign in again to change auto-renewal.',
  forbidden: 'This subscription belongs to another organisation.',
  not_found: 'This subscription no longer exists.',
  grant_not_found: 'This subscription no longer exists.',
  invalid_request: 'The auto-renewal change was not understood. Please try again.',
};

const AUTO_RENEWAL_PREFIX = 'Could not change auto-renewal: ';

/**
 * What a failed auto-renewal change tells the user: known words as sentences, sentences as they
 * are, other words after a prefix.
 */
export function autoRenewalMessage(failure: unknown): string {
  const text = failure instanceof Error ? failure.message : String(failure ?? '');
  if (Object.hasOwn(autoRenewalWords, text)) return autoRenewalWords[text];
  if (text.includes(' ')) return text;
  return AUTO_RENEWAL_PREFIX + (text || 'please try again.');
}

const provisionWords: Record<string, string> = {
  seats_full:
    'Every seat of this subscription is taken. Add seats to it or free one before adding someone new.',
  email_unavailable: 'This email address cannot be used here. Use another address.',
};

/** What a refused provisioning tells the admin: known words as sentences, others as they come. */
export function provisionRefusal(word: string): string {
  return Object.hasOwn(provisionWords, word) ? provisionWords[word] : word;
}
