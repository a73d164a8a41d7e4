import type { CSSProperties, ReactNode } from 'react';
import { Link } from 'react-router';
import { suiteColour, type ProductRecord } from '../../commerce/catalog';
import type { Grant } from '../../commerce/grants';
import { planFor } from '../../commerce/plans';
import { chargeLabel } from '../shared/grantCharge';
import { grantStateBadge, grantTermRow } from '../shared/grantTerm';
import { ProductTile } from '../shared/ProductTile';
import { GrantAutoRenewal } from './GrantAutoRenewal';
import { subscriptionLaunchUrl } from './productLaunch';

const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);

function Row({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="sub-row">
      <dt>{label}</dt>
      <dd>{children}</dd>
    </div>
  );
}

const copyText = (text: string) => {
  // A clipboard that refuses is not reported: the code stays on screen to copy by hand.
  navigator.clipboard.writeText(text).catch(() => undefined);
};

interface SubscriptionCardProps {
  grant: Grant;
  product: ProductRecord;
  refetch(): void;
}

export function SubscriptionCard({ grant, product, refetch }: SubscriptionCardProps) {
  const plan = planFor(grant.planId);
  const colour = suiteColour(product.suite);
  const tint = { '--suite-colour': colour } as CSSProperties;
  const badge = grantStateBadge(grant);
  const term = grantTermRow(grant);
  return (
    <article className="card sub-card" aria-label={product.displayName} style={tint}>
      <div className="sub-head">
        <ProductTile product={product} size={56} />
        <span className={`badge badge-${badge.tone}`}>{badge.text}</span>
      </div>
      <h3 className="sub-name">{product.displayName}</h3>
      <div className="dash-muted">
        {product.suite} · {plan.name}
      </div>

      {product.isBundle && (
        <div
          className="sub-bundle"
          style={{ background: `${colour}15`, borderColor: `${colour}40`, color: colour }}
        >
          <span>Bundle</span>
          <span>{product.bundledProductIds?.length ?? 0} products included</span>
        </div>
      )}

      {grant.subscriptionCode && (
        <div className="sub-code">
          <code>{grant.subscriptionCode}</code>
          <button
            type="button"
            className="btn btn-ghost btn-sm"
            aria-label={`Copy subscription code ${grant.subscriptionCode}`}
            onClick={() => copyText(grant.subscriptionCode)}
          >
            copy
          </button>
        </div>
      )}

      <dl className="sub-rows">
        <Row label="Seats">{grant.seats}</Row>
        {grant.startDate && <Row label="Activated on">{grant.startDate}</Row>}
        {term && <Row label={term.label}>{term.value}</Row>}
        {grant.billingCycle && <Row label="Billing cycle">{capitalised(grant.billingCycle)}</Row>}
        <Row label="Auto-renew">
          <GrantAutoRenewal grant={grant} productName={product.displayName} refetch={refetch} />
        </Row>
        <Row label={grant.billingCycle === 'monthly' ? 'Monthly' : 'Monthly rate'}>
          <strong>{chargeLabel(grant)}</strong>
        </Row>
        {grant.paymentRef && (
          <Row label="Payment">
            <code>{grant.paymentRef}</code>
          </Row>
        )}
      </dl>

      {grant.couponCode && (
        <div className="sub-coupon">
          Coupon <strong className="dash-mono">{grant.couponCode}</strong>
          {grant.couponDiscount ? ` · −$${Math.round(grant.couponDiscount)}` : null}
        </div>
      )}

      <div className="sub-actions">
        <Link to={`/dashboard/catalogue/${product.productId}`} className="btn btn-outline btn-sm">
          Manage
        </Link>
        <a
          href={subscriptionLaunchUrl(product, grant.subscriptionCode)}
          target="_blank"
          rel="noopener noreferrer"
          className="btn btn-primary btn-sm"
        >
          Open ↗
        </a>
      </div>
    </article>
  );
}
