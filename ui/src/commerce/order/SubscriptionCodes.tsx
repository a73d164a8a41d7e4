import type { CSSProperties } from 'react';
import { DEFAULT_SUITE_COLOUR, findProduct, Icon, suiteColour } from '../catalog';
import type { Grant } from '../grants';
import { copyText } from './copyText';
import '../products/iconFrame.css';

function CodeRow({ grant }: { grant: Grant }) {
  const product = findProduct(grant.productId);
  const colour = product ? suiteColour(product.suite) : DEFAULT_SUITE_COLOUR;
  const seats = grant.seats ?? 0;
  return (
    <li className="order-code-row">
      <span
        className="product-icon-frame"
        style={{ '--frame-colour': colour, '--frame-size': '48px' } as CSSProperties}
      >
        <Icon name={product?.icon ?? 'logoMark'} size={36} />
      </span>
      <span className="order-code-text">
        <strong>{product?.displayName ?? grant.productId}</strong>
        <code className="order-code">{grant.subscriptionCode}</code>
        <span className="muted">
          {seats} seat{seats === 1 ? '' : 's'} · {grant.startDate} → {grant.endDate}
        </span>
      </span>
      <button
        type="button"
        className="btn btn-outline btn-sm"
        aria-label={`Copy code ${grant.subscriptionCode}`}
        onClick={() => void copyText(grant.subscriptionCode)}
      >
        Copy code
      </button>
    </li>
  );
}

export function SubscriptionCodes({ subscriptions }: { subscriptions: readonly Grant[] }) {
  return (
    <section className="card order-card" aria-labelledby="order-codes-title">
      <h2 id="order-codes-title" className="order-card-title">
        Subscription codes
      </h2>
      <p className="muted">
        Each subscription is identified by a unique code. The seat count is bound to this code — quote it when
        contacting support or when adding seats.
      </p>
      <ul className="order-codes">
        {subscriptions.map((grant) => (
          <CodeRow key={grant.grantId} grant={grant} />
        ))}
      </ul>
    </section>
  );
}
