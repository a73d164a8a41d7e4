import { useEffect, useState, useSyncExternalStore } from 'react';
import { isDesktopHost } from '../../services/desktop/bridge';
import { BuildCard } from './BuildCard';
import { detectPlatform } from './detectPlatform';
import { FeatureCard } from './FeatureCard';
import { featureCards } from './featureCards';
import { arrangeInstallers, releaseServerHost, type InstallerSlug } from './installers';
import { debPackageSizes } from './packageFacts';
import { PrimaryDownload } from './PrimaryDownload';
import './download.css';

const neverChanges = () => () => {};
const { installed } = debPackageSizes();

export default function DownloadPage() {
  // The guess is made once after mounting: the first render lists every build and names none, the
  // same markup whatever the browser, and the second puts the visitor's build first.
  const [detected, setDetected] = useState<InstallerSlug | null>(null);
  // eslint-disable-next-line react-hooks/set-state-in-effect -- the one extra render is the point
  useEffect(() => setDetected(detectPlatform()), []);
  // The page rendered at build time offers the download; inside the host it is then replaced.
  const inDesktopHost = useSyncExternalStore(neverChanges, isDesktopHost, () => false);
  const { primary, others } = arrangeInstallers(detected);

  return (
    <section className="section download-page">
      <div className="download-inner">
        <span className="kicker">Desktop app</span>
        <h1 className="download-title">Meridel, native to every device.</h1>
        <p className="download-subtitle">
          Meridel Desktop is a thin native shell around the portal you already know: the same single sign-on,
          MFA, billing and team-admin flows as the web, with refresh tokens kept in your OS keychain and
          tray-icon controls.{installed && ` It installs in about ${installed}.`} Happy in the browser? Stay
          there — both share one account.
        </p>
        {inDesktopHost ? (
          <p className="download-running" role="status">
            ✓ You&apos;re already running Meridel Desktop. No further install needed.
          </p>
        ) : (
          primary && <PrimaryDownload installer={primary} />
        )}
        <h2 className="download-all-title">All builds</h2>
        <p className="download-all-note">
          Every installer is signed and self-updates over a tagged channel on {releaseServerHost()}.
        </p>
        <div className="download-builds">
          {others.map((installer) => (
            <BuildCard key={installer.slug} installer={installer} />
          ))}
        </div>
        <div className="download-features">
          {featureCards.map((card) => (
            <FeatureCard key={card.title} title={card.title} body={card.body} />
          ))}
        </div>
      </div>
    </section>
  );
}
