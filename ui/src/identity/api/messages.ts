import { failureMessage } from '../../services/api/failure';
import { ServiceError, ServiceRefusal } from '../../services/api/serviceFailures';

export const SIGN_IN_FAILED = 'Sign-in failed. Please try again.';
export const INVALID_ADMIN_CREDENTIALS = 'Invalid admin credentials.';

/**
 * The sign-in refusal's sentence: known words are explained, others shown as they are. A guess the
 * platform would not check comes with its own sentence saying how long to wait.
 */
function signInRefusal(word: string, message?: string): string {
  if (word === 'invalid_credentials') return 'Wrong email or password.';
  if (word === 'too_many_attempts' && message) return message;
  if (word === 'mfa_required') {
    return 'Two-factor authentication is on for this account. Sign in with single sign-on (“Sign in with ZeruZO”) to enter your code.';
  }
  return word;
}

/**
 * What the sign-in page shows for a failed submission: a refusal by its word, a failing or damaged
 * service as the retry sentence, anything else (the network's words, the console's own sentence)
 * as it is.
 */
export function signInFailure(failure: unknown): string {
  if (failure instanceof ServiceRefusal) {
    const message = failure.answer.message;
    return signInRefusal(failure.word, typeof message === 'string' ? message : undefined);
  }
  if (failure instanceof ServiceError) return SIGN_IN_FAILED;
  return failureMessage(failure, 'Sign-in failed.');
}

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

const refusalSentence = (failure: unknown, sentences: Map<string, string>) =>
  failure instanceof ServiceRefusal ? sentences.get(failure.word) : undefined;

/** The sentence shown on the wizard's password step when the code request fails. */
export function codeRequestMessage(failure: unknown): string {
  return (
    refusalSentence(failure, codeRequestRefusals) ??
    `Could not start onboarding: ${failureMessage(failure, 'request_failed')}`
  );
}

/** The sentence shown on the wizard's verification step when the verification fails. */
export function verificationMessage(failure: unknown): string {
  return (
    refusalSentence(failure, verificationRefusals) ??
    `Could not verify code: ${failureMessage(failure, 'verify_failed')}`
  );
}
