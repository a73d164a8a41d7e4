import { useEffect, useId, useState, type FormEvent } from 'react';
import { Navigate, useLocation, useNavigate } from 'react-router';
import { deployment } from '../../app/deployment';
import { LogoMark } from '../../app/chrome/LogoMark';
import { PasswordField } from '../../app/widgets/PasswordField';
import { pageAfterSignIn, SESSION_ENDED_NOTICE, sessionEndedReturn } from '../../services/session/sessionEnd';
import { readAdminSession, writeAdminSession } from '../../services/stores/adminSession';
import { useAdminSignIn } from '../api/useAdminSignIn';
import './adminSignIn.css';

/** The console operator's own sign-in page, outside the site chrome. */
export default function AdminSignInPage() {
  const navigate = useNavigate();
  const { ended, next } = sessionEndedReturn(useLocation().search);
  // The token was refused: it is over here too, and the console is not reopened with it.
  useEffect(() => {
    if (ended) writeAdminSession(null);
  }, [ended]);
  const emailId = useId();
  const [email, setEmail] = useState(deployment.consoleAdminEmail);
  const [password, setPassword] = useState('');
  const signIn = useAdminSignIn();
  const busy = signIn.isPending;

  if (readAdminSession() && !ended && !signIn.isSuccess) return <Navigate to="/admin" replace />;

  const submit = (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    signIn.mutate({ email, password }, { onSuccess: () => navigate(pageAfterSignIn('/admin', next)) });
  };

  return (
    <main className="admin-signin">
      <div className="admin-signin-card">
        <div className="admin-signin-brand">
          <LogoMark size={40} solid />
          <div>
            <span className="kicker">Ostrel · Operations</span>
            <h1 className="admin-signin-title">
              <span className="gradient-text">Meridel</span> Admin
            </h1>
          </div>
        </div>
        <p className="muted">
          Operator-only console. Use the seeded admin credentials to manage clients, insights and tickets.
        </p>
        <form className="col auth-form" onSubmit={submit}>
          <div className="field">
            <label htmlFor={emailId}>Admin email</label>
            <input
              id={emailId}
              className="input"
              type="email"
              required
              autoComplete="username"
              value={email}
              onChange={(event) => setEmail(event.target.value)}
            />
          </div>
          <PasswordField
            label="Password"
            value={password}
            onChange={setPassword}
            autoComplete="current-password"
            required
            testId="admin-password"
          />
          {ended && !signIn.error && <p role="status">{SESSION_ENDED_NOTICE}</p>}
          {signIn.error && (
            <p className="err" role="alert">
              {signIn.error.message}
            </p>
          )}
          <button
            type="submit"
            className="btn btn-brand btn-block"
            disabled={busy || email === '' || password === ''}
          >
            {busy ? (
              <>
                <span className="spinner" aria-hidden="true" />
                Signing in…
              </>
            ) : (
              'Sign in as admin'
            )}
          </button>
          <p className="admin-signin-note">Session expires after 8 hours of inactivity.</p>
        </form>
      </div>
    </main>
  );
}
