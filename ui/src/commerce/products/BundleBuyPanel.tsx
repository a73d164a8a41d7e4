import { useId, type CSSProperties } from 'react';
import type { ProductRecord } from '../catalog';
import { SeatsField } from '../cart/SeatsField';
import { dollars } from '../plans/money';
import { launchAddress } from './launchAddress';
import type { ProductChoice } from './useProductChoice';
import '../cart/summary.css';

interface BundleBuyPanelProps {
  bundle: ProductRecord;
  memberCount: number;
  colour: string;
  choice: ProductChoice;
}

export function BundleBuyPanel({ bundle, memberCount, colour, choice }: BundleBuyPanelProps) {
  const seatsId = useId();
  const consumer = bundle.audience === 'b2c';
  const unit = consumer ? 'user' : 'seat';
  const countLabel = consumer ? 'Users' : 'Seats';
  const price = bundle.bundleSeatPriceMonthly ?? 0;

  return (
    <aside className="card product-buy" style={{ '--suite-colour': colour } as CSSProperties}>
      <span className="kicker">Flat bundle price</span>
      <p className="product-buy-price">
        {dollars(price)}
        <small>/{unit}/mo</small>
      </p>
      <p className="product-muted">All {memberCount} products included. Cancel any time.</p>
      <div className="field">
        <label className="label" htmlFor={seatsId}>
          {countLabel}
        </label>
        <SeatsField id={seatsId} value={choice.seats} onChange={choice.setSeats} />
      </div>
      <dl className="cart-lines">
        <div className="cart-line">
          <dt>{countLabel}</dt>
          <dd>{choice.seats}</dd>
        </div>
        <div className="cart-line">
          <dt>Per {unit}</dt>
          <dd>{dollars(price)}</dd>
        </div>
        <div className="cart-line total">
          <dt>Monthly</dt>
          <dd>{dollars(price * choice.seats)}</dd>
        </div>
      </dl>
      <button type="button" className="btn btn-block btn-lg product-buy-suite" onClick={choice.addToCart}>
        {choice.inCart ? 'Update bundle' : 'Add to cart'} →
      </button>
      <p className="product-buy-foot">Activates at {launchAddress(bundle.launchUrl)}</p>
    </aside>
  );
}
