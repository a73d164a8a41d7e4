import { useEffect, useState } from 'react';

interface SingleSignOnButtonProps {
  /** The page to open once the provider has signed the person in. */
  returnPath: string;
  /** Shows why the redirect sign-in could not start. */
  onFailure: (message: string) => void;
}

/** Leaves for the platform's single sign-on; the client is loaded only when someone asks for it. */
export function SingleSignOnButton({ returnPath, onFailure }: SingleSignOnButtonProps) {
  const [starting, setStarting] = useState(false);

  // Coming back from the provider with Back restores this page from the back/forward cache, busy
  // as it was left: it is ready to start again.
  useEffect(() => {
    const shown = (event: PageTransitionEvent) => {
      if (event.persisted) setStarting(false);
    };
    window.addEventListener('pageshow', shown);
    return () => window.removeEventListener('pageshow', shown);
  }, []);

  const start = async () => {
    setStarting(true);
    try {
      const { wireOidcSession } = await import('../sso/oidcSession');
      const { startSingleSignOn } = await import('../sso/singleSignOn');
      wireOidcSession();
      await startSingleSignOn(returnPath);
    } catch (failure) {
      onFailure((failure instanceof Error && failure.message) || 'OIDC failed');
      setStarting(false);
    }
  };

  return (
    <button type="button" className="auth-sso" disabled={starting} onClick={() => void start()}>
      🔐 Sign in with ZeruZO
    </button>
  );
}
