import { deployment } from '../deployment';
import { ExternalLink } from './ExternalLink';
import { LogoMark } from './LogoMark';

/** Footer labels and the display name of the suite each one opens in the products browser. */
export const footerSuiteLinks = [
  { label: 'Platform Core', suite: 'Platform Core' },
  { label: 'Risk & Compliance', suite: 'Risk & Compliance' },
  { label: 'Data & AI', suite: 'Data & AI' },
  { label: 'Workspace', suite: 'Workspace' },
  { label: 'Vuvuva', suite: 'Vuvuva' },
] as const;

export function SiteFooter() {
  return (
    <footer className="footer">
      <div className="footer-stripe" />
      <div className="container-wide footer-body">
        <div className="footer-grid">
          <div className="footer-brand">
            <div className="footer-brand-row">
              <LogoMark solid size={40} />
              <span className="brand-word gradient-text-light">Meridel</span>
            </div>
            <p className="footer-pitch">
              The sovereign digital trust platform. One identity. One hundred and sixty-nine products. Total
              sovereignty.
            </p>
            <p className="footer-motto">
              Where work, data, identity, and decisions flow securely — without friction.
            </p>
          </div>
          <nav aria-label="Suites">
            <h2 className="footer-title">Suites</h2>
            <ul>
              {footerSuiteLinks.map(({ label, suite }) => (
                <li key={label}>
                  <a href={`/products?suite=${encodeURIComponent(suite)}`}>{label}</a>
                </li>
              ))}
            </ul>
          </nav>
          <nav aria-label="Company">
            <h2 className="footer-title">Company</h2>
            <ul>
              <li>
                <a href="/security">Security &amp; compliance</a>
              </li>
              <li>
                <a href="/pricing">Pricing</a>
              </li>
              <li>
                <a href={deployment.makerSiteUrl}>Ostrel</a>
              </li>
              <li>
                <a href={`mailto:${deployment.salesContactEmail}`}>Contact sales</a>
              </li>
            </ul>
          </nav>
          <nav aria-label="Get started">
            <h2 className="footer-title">Get started</h2>
            <ul>
              <li>
                <a href="/signup">Onboard your organisation</a>
              </li>
              <li>
                <a href="/login">Sign in</a>
              </li>
              <li>
                <a href="/products">Browse the catalogue</a>
              </li>
              <li>
                <a href="/dashboard">Open your dashboard</a>
              </li>
            </ul>
          </nav>
        </div>
        <div className="legal">
          {/* Rendered at build time: the year may turn before the page is read. */}
          <span suppressHydrationWarning>
            © {new Date().getFullYear()} Ostrel. Meridel, ZeruZO and the Meridel mark are trademarks of
            Ostrel. All rights reserved.
          </span>
          <span className="legal-marks" role="group" aria-label="A Kestrin Group Of Companies">
            <ExternalLink href={deployment.makerSiteUrl}>
              <img src="/ostrel-logo.svg" alt="Ostrel" height={32} />
            </ExternalLink>
            <span className="legal-dash">—</span>
            <span>A</span>
            <img src="/kestrin.png" alt="Kestrin" height={30} />
            <span>Group Of Companies.</span>
          </span>
        </div>
      </div>
    </footer>
  );
}
