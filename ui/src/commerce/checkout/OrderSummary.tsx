import type { CSSProperties, ReactNode } from 'react';
import { Link } from 'react-router';
import type { CartLine } from '../../services/stores/cart';
import { DEFAULT_SUITE_COLOUR, findProduct, Icon, suiteColour } from '../catalog';
import {
  dollars,
  isPricedPerSeat,
  lineAmountLabel,
  lineMonthlyAmount,
  planFor,
  type BillingCycle,
} from '../plans';
import { CONTACT_SALES } from './api/messages';
import { cents, type CheckoutAmounts } from './amounts';
import '../cart/summary.css';
import '../products/iconFrame.css';

interface OrderSummaryProps {
  lines: readonly CartLine[];
  cycle: BillingCycle;
  amounts: CheckoutAmounts;
  /** The applied coupon's code, when one is applied. */
  couponCode: string | undefined;
  /** The coupon block. */
  coupon: ReactNode;
  busy: boolean;
  payDisabled: boolean;
  onPay: () => void;
}

function SummaryRow({ line }: { line: CartLine }) {
  const product = findProduct(line.productId);
  if (!product) return null;
  const plan = planFor(line.planId);
  const seated = product.isBundle === true || isPricedPerSeat(plan);
  const colour = product.suite ? suiteColour(product.suite) : DEFAULT_SUITE_COLOUR;
  return (
    <li className="checkout-summary-row">
      <span
        className="product-icon-frame"
        style={{ '--frame-colour': colour, '--frame-size': '40px' } as CSSProperties}
      >
        <Icon name={product.icon} size={30} />
      </span>
      <span className="checkout-summary-name">
        <strong>{product.displayName}</strong>
        <span className="muted">
          {plan.name}
          {seated && ` · ${line.seats} seat${line.seats === 1 ? '' : 's'}`}
        </span>
      </span>
      <strong className="checkout-summary-amount">{lineAmountLabel(lineMonthlyAmount(line))}</strong>
    </li>
  );
}

export function OrderSummary({
  lines,
  cycle,
  amounts,
  couponCode,
  coupon,
  busy,
  payDisabled,
  onPay,
}: OrderSummaryProps) {
  const payToday = dollars(cents(amounts.payToday));
  return (
    <section className="card cart-summary checkout-summary" aria-labelledby="checkout-summary-title">
      <h2 id="checkout-summary-title">Your order</h2>
      <ul className="checkout-summary-rows">
        {lines.map((line) => (
          <SummaryRow key={line.productId} line={line} />
        ))}
      </ul>
      <dl className="cart-lines">
        <div className="cart-line">
          <dt>Monthly subtotal</dt>
          <dd>{dollars(amounts.monthlyBase)}</dd>
        </div>
        {cycle === 'annual' && (
          <>
            <div className="cart-line">
              <dt>Annual (12 months)</dt>
              <dd>{dollars(amounts.annualGross)}</dd>
            </div>
            <div className="cart-line cart-line-discount">
              <dt>Annual discount</dt>
              <dd>−{dollars(amounts.annualDiscount)}</dd>
            </div>
          </>
        )}
      </dl>
      {coupon}
      <dl className="cart-lines">
        {couponCode !== undefined && (
          <div className="cart-line cart-line-discount">
            <dt>Coupon ({couponCode})</dt>
            <dd>−{dollars(Math.round(amounts.couponDeduction))}</dd>
          </div>
        )}
        <div className="cart-line total">
          <dt>Pay today</dt>
          <dd>{payToday}</dd>
        </div>
      </dl>
      {amounts.needsContact && <p className="cart-note">{CONTACT_SALES}</p>}
      <button type="button" className="btn btn-brand btn-block btn-lg" disabled={payDisabled} onClick={onPay}>
        {busy ? (
          <>
            <span className="spinner" aria-hidden="true" />
            Processing…
          </>
        ) : (
          `Confirm & pay ${payToday}`
        )}
      </button>
      <p className="cart-footnote">
        By placing this order you agree to the <a href="#terms-of-service">Terms of Service</a> and authorise
        Ostrel to charge the selected payment method.
      </p>
      <Link className="checkout-back" to="/cart">
        ← Back to cart
      </Link>
    </section>
  );
}
