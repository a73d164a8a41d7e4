import type { CSSProperties } from 'react';
import {
  bundleMembers,
  bundlePageContent,
  defaultTrustPills,
  suiteColour,
  type ProductRecord,
} from '../catalog';
import { BundleBuyPanel } from './BundleBuyPanel';
import { Breadcrumb } from './Breadcrumb';
import { IconFrame } from './IconFrame';
import { launchAddress } from './launchAddress';
import { PersonaFeatureCards } from './PersonaFeatureCards';
import type { ProductChoice } from './useProductChoice';

const audienceText = { b2b: 'B2B', b2c: 'B2C', both: 'B2B + B2C' } as const;

interface BundlePageProps {
  bundle: ProductRecord;
  basePath: string;
  choice: ProductChoice;
}

export function BundlePage({ bundle, basePath, choice }: BundlePageProps) {
  const members = bundleMembers(bundle.productId);
  const n = members.length;
  const colour = suiteColour(bundle.suite);
  const content = Object.hasOwn(bundlePageContent, bundle.productId)
    ? bundlePageContent[bundle.productId]
    : undefined;
  const pills = content?.trustPills ?? defaultTrustPills;

  return (
    <div className="product-bundle-page section-tight" style={{ '--suite-colour': colour } as CSSProperties}>
      <div className="container">
        <Breadcrumb product={bundle} basePath={basePath} />
        <div className="product-layout">
          <header className="product-bundle-hero">
            <span className="chip product-suite-chip">
              BUNDLE · {n} PRODUCTS · {audienceText[bundle.audience]}
            </span>
            <div className="product-head">
              <IconFrame icon={bundle.icon} colour={colour} size={64} solid />
              <h1 className="product-title">{bundle.displayName}</h1>
            </div>
            <p className="product-lead">
              A family of {n} products. One subscription. One activation at {launchAddress(bundle.launchUrl)}.
            </p>
            <p className="product-one-liner">{content?.oneLiner ?? bundle.tagline}</p>
            <ul className="product-pills" aria-label="Trust">
              {pills.map((pill) => (
                <li key={pill} className="product-pill">
                  {pill}
                </li>
              ))}
            </ul>
          </header>
          <BundleBuyPanel bundle={bundle} memberCount={n} colour={colour} choice={choice} />
        </div>
        {content && content.kpis.length > 0 ? (
          <section className="product-kpis" aria-labelledby="bundle-kpis">
            <h2 id="bundle-kpis">Why this bundle wins</h2>
            <div className="product-kpi-grid">
              {content.kpis.map((kpi) => (
                <article key={kpi.label} className="card product-kpi">
                  <span className="product-kpi-metric">{kpi.metric}</span>
                  <span className="product-kpi-label">{kpi.label}</span>
                  <p className="product-muted">{kpi.detail}</p>
                </article>
              ))}
            </div>
          </section>
        ) : null}
        <PersonaFeatureCards members={members} colour={colour} />
      </div>
    </div>
  );
}
