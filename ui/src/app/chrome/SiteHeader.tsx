import { useEffect, useState } from 'react';
import { Link, NavLink, useNavigate } from 'react-router';
import { useCartCount } from '../../services/stores/cart';
import { readSession, subscribeSession, writeSession, type Session } from '../../services/stores/session';
import { deployment } from '../deployment';
import { ThemeToggle } from '../theme/ThemeToggle';
import { ExternalLink } from './ExternalLink';
import { LogoMark } from './LogoMark';

/** The session as this window knows it: re-read on our own change event and on other windows' writes. */
function useSessionCopy(): Session | null {
  const [session, setSession] = useState(readSession);
  useEffect(() => {
    const reread = () => setSession(readSession());
    const unsubscribe = subscribeSession(reread);
    window.addEventListener('storage', reread);
    return () => {
      unsubscribe();
      window.removeEventListener('storage', reread);
    };
  }, []);
  return session;
}

export function SiteHeader() {
  const session = useSessionCopy();
  const cartCount = useCartCount();
  const navigate = useNavigate();

  const signOut = () => {
    writeSession(null);
    navigate('/');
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
            <button type="button" className="btn btn-ghost btn-sm" onClick={signOut}>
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
    </header>
  );
}
