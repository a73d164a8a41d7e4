import { AUTO_RENEWAL_UNAVAILABLE } from '../commerce/grants';
import { failureMessage } from '../services/api/failure';
import { ServiceError, ServiceRefusal } from '../services/api/serviceFailures';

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
 * What a failed auto-renewal change tells the user: a known refusal word as its sentence, another
 * after a prefix; a failing service that nothing changed; anything else in its own words.
 */
export function autoRenewalMessage(failure: unknown): string {
  if (failure instanceof ServiceRefusal) {
    return Object.hasOwn(autoRenewalWords, failure.word)
      ? autoRenewalWords[failure.word]
      : AUTO_RENEWAL_PREFIX + failure.word;
  }
  if (failure instanceof ServiceError) return AUTO_RENEWAL_UNAVAILABLE;
  return failureMessage(failure, AUTO_RENEWAL_PREFIX + 'please try again.');
}

const teamRefusals: Record<string, string> = {
  unknown_subscription:
    'This subscription code is not one of your organisation’s. Pick the subscription again.',
  product_mismatch: 'This subscription code belongs to another product. Pick the subscription again.',
  seats_full:
    'Every seat of this subscription is taken. Add seats to it or free one before adding someone new.',
  email_unavailable: 'This email address cannot be used here. Use another address.',
  password_policy: 'This password does not meet the policy. Click 🎲 to generate a strong one.',
  forbidden: 'Only your organisation’s administrator can add people.',
  invalid_request: 'Some details were not accepted. Check the fields and try again.',
};

/** What a team row says when the identity service refused it: known words as sentences. */
export function teamRefusalMessage(word: string): string {
  return Object.hasOwn(teamRefusals, word) ? teamRefusals[word] : word;
}

/** What a team row says when adding someone failed: a refusal by its word, anything else in its own words. */
export function teamFailureMessage(failure: unknown): string {
  return failure instanceof ServiceRefusal ? teamRefusalMessage(failure.word) : failureMessage(failure, '');
}
