import { useState } from 'react';
import { Link, NavLink, useNavigate } from 'react-router';
import { forgetDesktopSignIn } from '../../services/desktop/refreshVault';
import { useCartCount } from '../../services/stores/cart';
import { signOut } from '../../services/api/signOut';
import { watchedSession } from '../../services/stores/session';
import { useStoredRecord } from '../../services/stores/useStoredRecord';
import { deployment } from '../deployment';
import { ThemeToggle } from '../theme/ThemeToggle';
import { ExternalLink } from './ExternalLink';
import { LogoMark } from './LogoMark';

export function SiteHeader() {
  // Other windows' sign-ins and sign-outs show here at once.
  const session = useStoredRecord(watchedSession, { acrossWindows: true });
  const cartCount = useCartCount();
  const navigate = useNavigate();
  const [keyringNotice, setKeyringNotice] = useState<string | null>(null);

  const leave = () => {
    // A platform that cannot be reached still leaves this page signed out.
    void signOut()
      .catch(() => undefined)
      .then(() => {
        navigate('/');
        return forgetDesktopSignIn(session);
      })
      .then(setKeyringNotice);
  };

  return (
    <header className="topnav">
      <div className="topnav-inner">
        <div className="topnav-left">
          <Link to="/" className="brand">
            <span className="brand-mark">
              <LogoMark solid size={36} />
            </span>
            <span className="brand-word gradient-text">Meridel</span>
          </Link>
          <span className="topnav-divider" aria-hidden="true" />
          <ExternalLink href={deployment.makerSiteUrl} className="topnav-maker">
            <img src="/ostrel-logo-dark.svg" alt="Ostrel" height={38} />
          </ExternalLink>
          <ExternalLink
            href={deployment.makerSiteUrl}
            className="topnav-group"
            aria-label="A Kestrin Group Initiative"
          >
            <img src="/kestrin.png" alt="Kestrin" height={28} />
          </ExternalLink>
        </div>
        <nav className="links" aria-label="Main">
          <NavLink to="/products">Products</NavLink>
          <NavLink to="/pricing">Pricing</NavLink>
          <NavLink to="/security">Security</NavLink>
          <NavLink to="/download">Download</NavLink>
          {session && <NavLink to="/dashboard">Dashboard</NavLink>}
          <NavLink to="/cart">
            Cart{' '}
            {cartCount > 0 && (
              <span className="badge badge-blue cart-badge" aria-label={`${cartCount} in cart`}>
                {cartCount}
              </span>
            )}
          </NavLink>
          <ThemeToggle />
          {session ? (
            <button type="button" className="btn btn-ghost btn-sm" onClick={leave}>
              Sign out
            </button>
          ) : (
            <>
              <Link to="/login" className="btn btn-ghost btn-sm">
                Sign in
              </Link>
              <Link to="/signup" className="btn btn-brand btn-sm">
                Get started
              </Link>
            </>
          )}
        </nav>
      </div>
      {keyringNotice && !session && (
        <p
          role="alert"
          style={{ margin: 0, padding: '6px 24px', textAlign: 'center', color: 'var(--color-danger)' }}
        >
          {keyringNotice}
        </p>
      )}
    </header>
  );
}
