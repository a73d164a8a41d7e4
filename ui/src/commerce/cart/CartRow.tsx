import { Link } from 'react-router';
import type { ProductRecord } from '../catalog';
import { lineAmountLabel, lineMonthlyAmount } from '../plans/pricing';
import { isPricedPerSeat, planFor, plans } from '../plans/plans';
import { ProductIconFrame } from '../products/ProductIconFrame';
import { useCart, type CartLine } from '../../services/stores/cart';
import { SeatsField } from './SeatsField';

interface CartRowProps {
  line: CartLine;
  product: ProductRecord;
}

export function CartRow({ line, product }: CartRowProps) {
  const setPlan = useCart((state) => state.setPlan);
  const setSeats = useCart((state) => state.setSeats);
  const remove = useCart((state) => state.remove);
  const plan = planFor(line.planId);
  const seated = product.isBundle === true || isPricedPerSeat(plan);

  return (
    <div className="cart-row">
      <div className="cart-row-product">
        <ProductIconFrame product={product} size={40} />
        <div className="cart-row-text">
          <Link className="cart-row-name" to={`/products/${product.productId}`}>
            {product.displayName}
          </Link>
          <span className="cart-row-meta">
            {product.suite} · {product.tagline}
          </span>
        </div>
      </div>
      <select
        className="select"
        aria-label={`Plan for ${product.displayName}`}
        value={plan.planId}
        onChange={(event) => setPlan(line.productId, event.target.value)}
      >
        {plans.map((option) => (
          <option key={option.planId} value={option.planId}>
            {option.name}
          </option>
        ))}
      </select>
      {seated ? (
        <SeatsField
          aria-label={`Seats for ${product.displayName}`}
          value={line.seats}
          onChange={(seats) => setSeats(line.productId, seats)}
        />
      ) : (
        <span className="cart-row-dash">—</span>
      )}
      <strong className="cart-row-amount">{lineAmountLabel(lineMonthlyAmount(line))}</strong>
      <button
        type="button"
        className="btn btn-ghost btn-sm"
        title="Remove"
        aria-label={`Remove ${product.displayName}`}
        onClick={() => remove(line.productId)}
      >
        Remove
      </button>
    </div>
  );
}
