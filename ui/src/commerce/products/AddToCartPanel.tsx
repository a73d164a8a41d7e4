import { useId } from 'react';
import { deployment } from '../../app/deployment';
import type { ProductRecord } from '../catalog';
import { SeatsField } from '../cart/SeatsField';
import { dollars } from '../plans/money';
import { isPricedPerSeat, planFor, planOptionLabel, plans } from '../plans/plans';
import type { ProductChoice } from './useProductChoice';
import '../cart/summary.css';

function monthlyText(planId: string, seats: number): string {
  const plan = planFor(planId);
  if (plan.priceMonthly === undefined) return 'Contact sales';
  if (plan.priceMonthly === 0) return 'Free';
  return dollars(plan.priceMonthly * seats);
}

export function AddToCartPanel({ product, choice }: { product: ProductRecord; choice: ProductChoice }) {
  const planFieldId = useId();
  const seatsFieldId = useId();
  const plan = planFor(choice.planId);
  const seated = isPricedPerSeat(plan);

  return (
    <aside className="card product-buy" aria-labelledby={`${planFieldId}-title`}>
      <span className="kicker">Add to cart</span>
      <h2 className="product-buy-title" id={`${planFieldId}-title`}>
        {product.displayName}
      </h2>
      <div className="field">
        <label className="label" htmlFor={planFieldId}>
          Plan
        </label>
        <select
          id={planFieldId}
          className="select"
          value={plan.planId}
          onChange={(event) => choice.setPlanId(event.target.value)}
        >
          {plans.map((option) => (
            <option key={option.planId} value={option.planId}>
              {planOptionLabel(option)}
            </option>
          ))}
        </select>
      </div>
      {seated ? (
        <div className="field">
          <label className="label" htmlFor={seatsFieldId}>
            Seats
          </label>
          <SeatsField id={seatsFieldId} value={choice.seats} onChange={choice.setSeats} />
        </div>
      ) : null}
      <dl className="cart-lines">
        <div className="cart-line">
          <dt>Plan</dt>
          <dd>{plan.name}</dd>
        </div>
        {seated ? (
          <>
            <div className="cart-line">
              <dt>Seats</dt>
              <dd>{choice.seats}</dd>
            </div>
            <div className="cart-line">
              <dt>Per seat</dt>
              <dd>{dollars(plan.priceMonthly ?? 0)}</dd>
            </div>
          </>
        ) : null}
        <div className="cart-line total">
          <dt>Monthly</dt>
          <dd>{monthlyText(plan.planId, choice.seats)}</dd>
        </div>
      </dl>
      {plan.priceMonthly === undefined ? (
        <a className="btn btn-primary btn-block btn-lg" href={`mailto:${deployment.salesContactEmail}`}>
          Contact sales →
        </a>
      ) : (
        <button type="button" className="btn btn-primary btn-block btn-lg" onClick={choice.addToCart}>
          {choice.inCart ? 'Update cart' : 'Add to cart'} →
        </button>
      )}
      <p className="product-buy-foot">Cancel any time. No data lock-in.</p>
    </aside>
  );
}
