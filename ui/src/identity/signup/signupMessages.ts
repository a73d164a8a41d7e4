const requestMessages = new Map([
  ['organisation_name_taken', 'That organisation is already registered.'],
  ['organisation_domain_taken', 'That domain is already registered.'],
  ['password_policy', 'Password does not meet policy.'],
  ['alt_email_required', 'Please enter an alternate email address.'],
]);

const verifyMessages = new Map([
  ['otp_mismatch', 'Incorrect code. Please try again.'],
  ['otp_expired', 'Code expired. Please restart onboarding.'],
  ['too_many_attempts', 'Too many attempts. Please restart.'],
]);

const messageOf = (error: unknown) => (error instanceof Error ? error.message : '');

/** The sentence shown on step 3 when the code request fails. */
export function codeRequestMessage(error: unknown): string {
  const word = messageOf(error) || 'request_failed';
  return requestMessages.get(word) ?? `Could not start onboarding: ${word}`;
}

/** The sentence shown on step 4 when the verification fails. */
export function verificationMessage(error: unknown): string {
  const word = messageOf(error) || 'verify_failed';
  return verifyMessages.get(word) ?? `Could not verify code: ${word}`;
}
