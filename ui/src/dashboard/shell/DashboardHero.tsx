import { useEffect, useRef, useState } from 'react';
import { LogoMark } from '../../app/chrome/LogoMark';
import { Icon } from '../../commerce/catalog';
import { formatHandle } from '../../services/stores/handle';
import type { Session } from '../../services/stores/session';
import { firstName } from './heroText';

const COPIED_FOR_MS = 1600;

const chips = [
  { icon: 'zeruZO', label: 'Identity', value: 'Verified' },
  { icon: 'zorvShield', label: 'Administrator', value: 'Root' },
  { icon: 'zorvVault', label: 'Keys', value: 'Sovereign' },
  { icon: 'zorvAccess', label: 'Trust tier', value: 'High' },
];

type HeroProps = Pick<Session, 'displayName' | 'handle' | 'tenantId' | 'email' | 'orgDomain'>;

export function DashboardHero({ displayName, handle, tenantId, email, orgDomain }: HeroProps) {
  const [copied, setCopied] = useState(false);
  const timer = useRef<number | undefined>(undefined);
  useEffect(() => () => window.clearTimeout(timer.current), []);

  const copy = async () => {
    try {
      await navigator.clipboard.writeText(`@${handle}`);
    } catch {
      // Without clipboard access the button simply keeps its label.
      return;
    }
    setCopied(true);
    window.clearTimeout(timer.current);
    timer.current = window.setTimeout(() => setCopied(false), COPIED_FOR_MS);
  };

  return (
    <section className="dash-hero" aria-labelledby="dash-hero-title">
      <div className="dash-hero-text">
        <div className="dash-hero-kicker">
          Welcome to <span className="gradient-text-light">Meridel</span>
        </div>
        <h1 id="dash-hero-title" className="dash-hero-title">
          {firstName(displayName)}’s workspace
        </h1>
        <p className="dash-hero-sub">
          Your sovereign tenant is live. {email}
          {orgDomain ? ` · ${orgDomain}` : null}
        </p>

        <div className="dash-handle">
          <div className="dash-handle-label">Your ZeruZO handle</div>
          <div className="dash-handle-value">{formatHandle(handle)}</div>
          <div className="dash-handle-line">
            32-character, cryptographically random · stable for the lifetime of this identity ·
            <strong> non-changeable</strong>
          </div>
          <div className="dash-handle-note">
            Only your <strong>email address</strong> and <strong>phone number</strong> can be updated later —
            everything else is locked at onboarding.
          </div>
          <button type="button" className="btn btn-sm dash-handle-copy" onClick={() => void copy()}>
            {copied ? '✓ Copied' : 'Copy @tag'}
          </button>
        </div>

        <ul className="dash-hero-chips">
          {chips.map((chip) => (
            <li key={chip.label} className="dash-hero-chip">
              <span aria-hidden="true">
                <Icon name={chip.icon} size={18} />
              </span>
              <span className="dash-hero-chip-label">{chip.label}</span>
              <strong>{chip.value}</strong>
            </li>
          ))}
        </ul>
        <div className="dash-hero-tenant">{`tenant   ${tenantId}`}</div>
      </div>
      <div className="dash-hero-mark" aria-hidden="true">
        <LogoMark size={170} />
      </div>
    </section>
  );
}
