import { failureMessage } from '../../services/api/failure';

export const SIGN_IN_FAILED = 'Sign-in failed. Please try again.';
export const INVALID_ADMIN_CREDENTIALS = 'Invalid admin credentials.';

/**
 * The sign-in refusal's sentence: known words are explained, others shown as they are. A guess the
 * platform would not check comes with its own sentence saying how long to wait.
 */
export function signInRefusal(word: string | undefined, message?: string): string {
  if (word === 'invalid_credentials') return 'Wrong email or password.';
  if (word === 'too_many_attempts' && message) return message;
  if (word === 'mfa_required') {
    return 'Two-factor authentication is on for this account. Sign in with single sign-on (“Sign in with ZeruZO”) to enter your code.';
  }
  return word ?? SIGN_IN_FAILED;
}

/** What the sign-in page shows for a failed submission. */
export const signInFailure = (failure: unknown) => failureMessage(failure, 'Sign-in failed.');

const codeRequestRefusals = new Map([
  ['organisation_name_taken', 'That organisation is already registered.'],
  ['organisation_domain_taken', 'That domain is already registered.'],
  ['password_policy', 'Password does not meet policy.'],
  ['alt_email_required', 'Please enter an alternate email address.'],
  // Every code of this sign-up has been sent or guessed at; the request expires in ten minutes.
  ['too_many_attempts', 'Too many codes were requested for this sign-up. Please try again in ten minutes.'],
]);

const verificationRefusals = new Map([
  ['otp_mismatch', 'Incorrect code. Please try again.'],
  ['otp_expired', 'Code expired. Please restart onboarding.'],
  ['too_many_attempts', 'Too many attempts. Please restart.'],
]);

/** The sentence shown on the wizard's password step when the code request fails. */
export function codeRequestMessage(failure: unknown): string {
  const word = failureMessage(failure, 'request_failed');
  return codeRequestRefusals.get(word) ?? `Could not start onboarding: ${word}`;
}

/** The sentence shown on the wizard's verification step when the verification fails. */
export function verificationMessage(failure: unknown): string {
  const word = failureMessage(failure, 'verify_failed');
  return verificationRefusals.get(word) ?? `Could not verify code: ${word}`;
}
