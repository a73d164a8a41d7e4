import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router';
import { localPath } from '../../services/session/sessionEnd';
import { wireOidcSession, sessionFromOidcUser } from './oidcSession';
import { completeSingleSignOn } from './singleSignOn';
import './sso.css';

const DEFAULT_RETURN_PATH = '/dashboard';

/** The provider's redirect target: finishes the sign-in and moves on to where it started from. */
export default function SsoCallbackPage() {
  const navigate = useNavigate();
  const [failure, setFailure] = useState<string | null>(null);

  useEffect(() => {
    let left = false;
    wireOidcSession();
    completeSingleSignOn()
      .then((user) => {
        if (left || user === null) return;
        sessionFromOidcUser(user);
        // The state came back through the provider: only a path of this origin is followed.
        navigate(localPath(user.state) ?? DEFAULT_RETURN_PATH, { replace: true });
      })
      .catch((error: unknown) => {
        if (left) return;
        setFailure(error instanceof Error && error.message ? error.message : 'OIDC callback failed');
      });
    return () => {
      left = true;
    };
  }, [navigate]);

  if (failure === null) {
    return (
      <main className="sso-callback" role="status">
        Signing you in…
      </main>
    );
  }
  return (
    <main className="sso-callback sso-callback-failed">
      <div className="sso-callback-box" role="alert">
        <h1>Sign-in failed</h1>
        <p>{failure}</p>
        <p>
          <a href="/login">Back to sign in</a>
        </p>
      </div>
    </main>
  );
}
