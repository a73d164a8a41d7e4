import { Link } from 'react-router';
import { findProduct } from '../../commerce/catalog';
import type { Grant } from '../../commerce/grants';
import { dollars } from '../../commerce/plans';
import { useDashboardGrants } from '../api/grants';
import { GrantAutoRenewal } from '../products/GrantAutoRenewal';
import { EmptyGrants } from '../shared/EmptyGrants';
import { chargeLabel } from '../shared/grantCharge';
import { grantTermRow } from '../shared/grantTerm';
import { cardOnFileLabel, monthlyRunRate } from '../shared/grantFigures';
import { ProductTile } from '../shared/ProductTile';
import { StatTile } from '../shared/StatTile';
import { useDashboardSession } from '../shell/dashboardSession';
import { PaymentMethodsCard } from './PaymentMethodsCard';

const plural = (count: number, word: string) => `${count} ${word}${count === 1 ? '' : 's'}`;

function cycleLine(grant: Grant): string {
  const line = `${grant.billingCycle || 'annual'} · ${plural(grant.seats ?? 0, 'seat')}`;
  return line.charAt(0).toUpperCase() + line.slice(1);
}

function BillingRow({ grant, refetch }: { grant: Grant; refetch(): void }) {
  const product = findProduct(grant.productId);
  if (!product) return null;
  const term = grantTermRow(grant);
  return (
    <li className="bill-row">
      <ProductTile product={product} size={44} />
      <div>
        <strong>{product.displayName}</strong>
        <div className="dash-mono dash-muted">
          {grant.subscriptionCode || `${grant.grantId.slice(0, 18)}…`}
        </div>
      </div>
      <div>
        <div className="dash-label">{term?.label ?? 'Term'}</div>
        <div>{term?.value ?? '—'}</div>
        <div className="dash-muted">{cycleLine(grant)}</div>
      </div>
      <div>
        <div className="dash-label">Charges</div>
        <div>{chargeLabel(grant)} / month</div>
        {grant.cardBrand && grant.cardLast4 && (
          <div className="dash-muted">
            {grant.cardBrand} · •••• {grant.cardLast4}
          </div>
        )}
      </div>
      <div className="bill-renew">
        <GrantAutoRenewal grant={grant} productName={product.displayName} refetch={refetch} />
        <div className="dash-muted">{grant.autoRenewal ? 'Auto-renewing' : 'Will not auto-renew'}</div>
      </div>
    </li>
  );
}

export function BillingPage() {
  const session = useDashboardSession();
  const { grants, refetch } = useDashboardGrants('billing-grants', session.partyId);
  const renewing = grants.filter((grant) => grant.autoRenewal).length;

  return (
    <div className="dash-page">
      <div className="stat-grid three">
        <StatTile
          icon="zizoVirured"
          label="Monthly run-rate"
          value={dollars(monthlyRunRate(grants))}
          delta={`across ${plural(grants.length, 'subscription')}`}
        />
        <StatTile
          icon="zorvPay"
          label="Auto-renewing"
          value={`${renewing} / ${grants.length}`}
          delta="will renew automatically"
        />
        <StatTile
          icon="zorvVault"
          label="Card on file"
          value={cardOnFileLabel(grants)}
          delta="last used at checkout"
        />
      </div>

      <section className="card" aria-labelledby="billing-subscriptions-title">
        <div className="dash-card-head">
          <h2 id="billing-subscriptions-title">Subscriptions &amp; auto-renewal</h2>
          <Link to="/dashboard/catalogue" className="btn btn-outline btn-sm">
            + Add a subscription
          </Link>
        </div>
        {grants.length === 0 ? (
          <EmptyGrants />
        ) : (
          <ul className="bill-list">
            {grants.map((grant) => (
              <BillingRow key={grant.grantId} grant={grant} refetch={refetch} />
            ))}
          </ul>
        )}
      </section>

      <PaymentMethodsCard partyId={session.partyId} tenantId={session.tenantId} />
    </div>
  );
}
