import { Link } from 'react-router';
import { findProduct } from '../../commerce/catalog';
import { dollars, planFor } from '../../commerce/plans';
import { isActiveGrant, type Grant } from '../../commerce/grants';
import { useDashboardGrants } from '../api/grants';
import { ActionCard } from '../shared/ActionCard';
import { EmptyGrants } from '../shared/EmptyGrants';
import { activeProductCount, monthlyRunRate, totalSeats } from '../shared/grantFigures';
import { ProductTile } from '../shared/ProductTile';
import { StatTile } from '../shared/StatTile';
import { useDashboardSession } from '../shell/dashboardSession';

const RECENT_ROWS = 6;

function grantBadge(grant: Grant): { label: string; tone: string } {
  if (isActiveGrant(grant)) return { label: 'Active', tone: 'badge-green' };
  if (grant.provisioned) return { label: 'User-disabled', tone: 'badge-grey' };
  return { label: 'Provisioning', tone: 'badge-grey' };
}

function RecentRow({ grant }: { grant: Grant }) {
  const product = findProduct(grant.productId);
  if (!product) return null;
  const badge = grantBadge(grant);
  return (
    <li className="dash-recent-row">
      <ProductTile product={product} size={40} />
      <div className="dash-recent-text">
        <strong>{product.displayName}</strong>
        <span className="dash-muted">
          {planFor(grant.planId).name} · {grant.seats} seats · {grant.provisioned ? 'Provisioned' : 'Pending'}
        </span>
      </div>
      <span className={`badge ${badge.tone}`}>{badge.label}</span>
    </li>
  );
}

export function DashboardOverview() {
  const { partyId } = useDashboardSession();
  const { grants } = useDashboardGrants('grants', partyId);
  const active = activeProductCount(grants);
  const seats = totalSeats(grants);

  return (
    <div className="dash-page">
      <div className="stat-grid">
        <StatTile
          icon="zorvBridge"
          label="Active products"
          value={String(active)}
          delta={active > 0 ? `${active} provisioned` : 'None yet'}
        />
        <StatTile
          icon="zorvGovernID"
          label="Total seats"
          value={String(seats)}
          delta={seats > 0 ? `${seats} provisioned` : '—'}
        />
        <StatTile
          icon="zizoVirured"
          label="Monthly spend"
          value={dollars(monthlyRunRate(grants))}
          delta="Billed monthly"
        />
        <StatTile icon="zorvShield" label="Compliance" value="A+" delta="ISO 27001 · SOC 2 ready" />
      </div>

      <section className="card" aria-labelledby="dash-recent-title">
        <div className="dash-card-head">
          <h2 id="dash-recent-title">Recent activity</h2>
          <Link to="/dashboard/products">View all →</Link>
        </div>
        {grants.length === 0 ? (
          <EmptyGrants />
        ) : (
          // Cut first, then skip unknown products: fewer than six rows may show.
          <ul className="dash-recent">
            {grants.slice(0, RECENT_ROWS).map((grant) => (
              <RecentRow key={grant.grantId} grant={grant} />
            ))}
          </ul>
        )}
      </section>

      <div className="dash-actions">
        <ActionCard
          icon="zorvGovernID"
          title="Invite team"
          body="Import via Single Sign-On or add members one-by-one."
          to="/dashboard/team"
        />
        <ActionCard
          icon="zorvShield"
          title="Configure security"
          body="Multi-Factor Authentication, hardware keys, session policy."
          to="/dashboard/security"
        />
        <ActionCard
          icon="catPlatformCore"
          title="Add a product"
          body="Browse the full catalogue without leaving this page."
          to="/dashboard/catalogue"
        />
      </div>
    </div>
  );
}
