/** The platform's single sign-on; it stays unavailable until this build carries the sign-on client. */
export function SingleSignOnButton() {
  return (
    <button
      type="button"
      className="auth-sso"
      disabled
      title="Single sign-on is not available in this build yet."
    >
      🔐 Sign in with ZeruZO
    </button>
  );
}
