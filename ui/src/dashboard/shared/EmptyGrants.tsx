import { Link } from 'react-router';

/** The sentence a grants list shows while the organisation has no subscription. */
export function EmptyGrants() {
  return (
    <p className="muted">
      No subscriptions yet. <Link to="/dashboard/catalogue">Browse the catalogue</Link> to add your first
      products.
    </p>
  );
}
