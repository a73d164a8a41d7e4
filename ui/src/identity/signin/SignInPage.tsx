import { useEffect, useId, useState, type FormEvent } from 'react';
import { Link, useLocation, useNavigate } from 'react-router';
import { PasswordField } from '../../app/widgets/PasswordField';
import { writeSession } from '../../services/stores/session';
import { pageAfterSignIn, SESSION_ENDED_NOTICE, sessionEndedReturn } from '../../services/session/sessionEnd';
import { signInFailure } from '../api/messages';
import { useSignIn } from '../api/useSignIn';
import { AuthFrame } from '../frame/AuthFrame';
import { isConsoleAddress } from './consoleShortcut';
import { SingleSignOnButton } from './SingleSignOnButton';
import '../identity.css';

const points = [
  'Step-up authentication when you need it',
  'Hardware-key (Web Authentication / FIDO2) supported',
  "Sign out and you're signed out everywhere",
  'Forensic visibility into every session',
];

/** The sign-in page: the console operator goes to the console, everyone else to the dashboard. */
export default function SignInPage() {
  const navigate = useNavigate();
  const { ended, next } = sessionEndedReturn(useLocation().search);
  // A service refused the stored session: it is over here too.
  useEffect(() => {
    if (ended) writeSession(null);
  }, [ended]);
  const emailId = useId();
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const signIn = useSignIn();
  // Single sign-on reports its own failure; a new submission replaces it.
  const [ssoError, setSsoError] = useState('');
  const operator = isConsoleAddress(email);
  const busy = signIn.isPending;
  const error = signIn.error ? signInFailure(signIn.error) : ssoError;

  const submit = (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    setSsoError('');
    signIn.mutate({ email, password }, { onSuccess: (landing) => navigate(pageAfterSignIn(landing, next)) });
  };

  const showSsoFailure = (message: string) => {
    signIn.reset();
    setSsoError(message);
  };

  return (
    <AuthFrame
      kicker="Welcome back"
      heading="Sign in to your Meridel organisation."
      lede="One identity. One hundred and sixty-nine products. Total sovereignty."
      points={points}
    >
      <h2 className="auth-title">Sign in</h2>
      <p className="muted auth-lede">
        Use your administrator credentials. Members of your organisation sign in at their product domain.
      </p>
      {ended && (
        <p className="operator-notice" role="status">
          {SESSION_ENDED_NOTICE}
        </p>
      )}
      <SingleSignOnButton returnPath={pageAfterSignIn('/dashboard', next)} onFailure={showSsoFailure} />
      <div className="auth-divider">or use legacy form</div>
      <form className="col auth-form" onSubmit={submit}>
        <div className="field">
          <label htmlFor={emailId}>Work email</label>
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
          hint={
            <Link to="/login" replace>
              Forgot password?
            </Link>
          }
        />
        {operator && (
          <p className="operator-notice" role="status">
            <strong>Operator account detected.</strong> Signing you into the Meridel{' '}
            <strong>CEO Console</strong> at <code>/admin</code>.
          </p>
        )}
        {error && (
          <p className="err" role="alert">
            {error}
          </p>
        )}
        <button
          type="submit"
          className="btn btn-brand btn-block btn-lg"
          disabled={busy || email.trim() === '' || password === ''}
        >
          {busy ? (
            <>
              <span className="spinner" aria-hidden="true" />
              Signing in…
            </>
          ) : operator ? (
            'Sign in to Admin Console'
          ) : (
            'Sign in'
          )}
        </button>
      </form>
      <div className="auth-footer-row">
        <span>
          No organisation yet? <Link to="/signup">Create one</Link>.
        </span>
        <Link to="/admin/login" className="auth-operator-link">
          Ostrel operator? Admin sign-in →
        </Link>
      </div>
    </AuthFrame>
  );
}
