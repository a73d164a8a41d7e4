import { Link } from 'react-router';
import { findProduct, Icon } from '../../commerce/catalog';
import { useDashboardGrants } from '../api/grants';
import { useDashboardSession } from '../shell/dashboardSession';
import { SubscriptionCard } from './SubscriptionCard';

function NoSubscriptions() {
  return (
    <section className="card dash-empty">
      <span className="dash-empty-icon" aria-hidden="true">
        <Icon name="zorvBridge" size={44} />
      </span>
      <h2>No active subscriptions</h2>
      <p className="dash-muted">
        Browse the catalogue and add the products your team needs. Activation is immediate.
      </p>
      <Link to="/dashboard/catalogue" className="btn btn-primary">
        Browse the catalogue →
      </Link>
    </section>
  );
}

export function MyProductsPage() {
  const { partyId } = useDashboardSession();
  const { grants, refetch } = useDashboardGrants('grants-list', partyId);
  if (grants.length === 0) return <NoSubscriptions />;

  return (
    <div className="dash-page">
      <div className="dash-page-head">
        <h2>Your subscriptions</h2>
        <Link to="/dashboard/catalogue" className="btn btn-primary btn-sm">
          + Add a product
        </Link>
      </div>
      <div className="sub-grid">
        {grants.map((grant) => {
          const product = findProduct(grant.productId);
          return product ? (
            <SubscriptionCard key={grant.grantId} grant={grant} product={product} refetch={refetch} />
          ) : null;
        })}
      </div>
    </div>
  );
}
