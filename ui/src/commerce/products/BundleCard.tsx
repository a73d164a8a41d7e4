import type { CSSProperties } from 'react';
import { Link } from 'react-router';
import { bundleMembers, Icon, type ProductRecord, type SuiteSummary } from '../catalog';
import { IconFrame } from './IconFrame';

interface BundleCardProps {
  bundle: ProductRecord;
  suite: SuiteSummary;
  productBasePath: string;
  embedded: boolean;
}

const audienceTag = { b2b: 'B2B', b2c: 'B2C', both: null } as const;

export function BundleCard({ bundle, suite, productBasePath, embedded }: BundleCardProps) {
  const members = bundleMembers(bundle.productId);
  const href = `${productBasePath}/${bundle.productId}`;
  const seatWord = bundle.audience === 'b2c' ? 'user' : 'seat';
  const tag = audienceTag[bundle.audience];
  const style = { '--suite-colour': suite.color } as CSSProperties;

  return (
    <div className={`product-bundle-row${embedded ? ' compact' : ''}`} style={style}>
      <Link className="product-card product-card-bundle" to={href}>
        <span className="product-bundle-top">
          <span className="product-ribbon">Bundle · {members.length} products</span>
          {tag ? <span className="product-audience">{tag}</span> : null}
        </span>
        <IconFrame icon={bundle.icon} colour={suite.color} size={embedded ? 40 : 52} solid />
        <span className="product-name">{bundle.displayName}</span>
        <span className="product-tagline">{bundle.tagline}</span>
        <span className="product-price-box">
          <span className="product-price">
            ${bundle.bundleSeatPriceMonthly}
            <small>/{seatWord}/mo</small>
          </span>
          <span className="product-price-all">
            All <strong>{members.length}</strong>
            <br />
            included
          </span>
        </span>
        <span className="product-card-foot">View bundle →</span>
      </Link>
      <div className="product-inside">
        <p className="product-inside-title">
          What&apos;s inside · {members.length} products · click any tile to buy the bundle
        </p>
        <ul className="product-inside-grid">
          {members.map((member) => (
            <li key={member.productId}>
              <Link className="product-inside-tile" to={href} title={member.tagline}>
                <Icon name={member.icon} size={22} />
                <span>{member.displayName}</span>
              </Link>
            </li>
          ))}
        </ul>
      </div>
    </div>
  );
}
