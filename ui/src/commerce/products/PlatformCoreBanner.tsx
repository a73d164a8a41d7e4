import type { CSSProperties } from 'react';
import { Icon, type PlatformCoreSummary } from '../catalog';

export function PlatformCoreBanner({ core, compact }: { core: PlatformCoreSummary; compact: boolean }) {
  return (
    <aside
      className={`catalog-core${compact ? ' compact' : ''}`}
      style={{ '--core-colour': core.color } as CSSProperties}
      aria-label={core.name}
    >
      <Icon name={core.categoryIcon} size={compact ? 40 : 64} />
      <div className="catalog-core-text">
        <span className="catalog-core-kicker">Foundation · Included with every subscription</span>
        <h2 className="catalog-core-title">
          {core.name} — {core.productCount} substrate services
        </h2>
        <p>
          {core.subtitle}. Identity (ZeruZO), data (ZorvMaster), secrets (ZorvVault), API gateway, event bus,
          observability — every product family above runs on this foundation. Never sold separately.
        </p>
      </div>
      <span className="catalog-core-pill">Always on</span>
    </aside>
  );
}
