import { useId, useState, type FormEvent } from 'react';
import { Navigate, useNavigate } from 'react-router';
import { deployment } from '../../app/deployment';
import { LogoMark } from '../../app/chrome/LogoMark';
import { PasswordField } from '../../app/widgets/PasswordField';
import { readAdminSession } from '../../services/stores/adminSession';
import { adminSignIn } from '../session/adminSignIn';

/** The console operator's own sign-in page, outside the site chrome. */
export default function AdminSignInPage() {
  const navigate = useNavigate();
  const emailId = useId();
  const [email, setEmail] = useState(deployment.consoleAdminEmail);
  const [password, setPassword] = useState('');
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState('');

  if (readAdminSession()) return <Navigate to="/admin" replace />;

  const submit = async (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    setBusy(true);
    setError('');
    try {
      if (await adminSignIn(email, password)) navigate('/admin');
      else setError('Invalid credentials.');
    } finally {
      setBusy(false);
    }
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
        <form className="col auth-form" onSubmit={(event) => void submit(event)}>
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
          {error && (
            <p className="err" role="alert">
              {error}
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
