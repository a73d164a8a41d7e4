/** What the admin sign-in page says when the operator sign-in gives no session. */
export const INVALID_CREDENTIALS = 'Invalid credentials.';
