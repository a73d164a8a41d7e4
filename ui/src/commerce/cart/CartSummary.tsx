import { Link } from 'react-router';
import { dollars } from '../plans/money';
import { cycleAmounts, monthlyTotals } from '../plans/pricing';
import type { CartLine } from '../../services/stores/cart';
import './summary.css';

export function CartSummary({ lines }: { lines: readonly CartLine[] }) {
  const { monthlyBase, needsContact } = monthlyTotals(lines);
  const { annualGross, annualDiscount, annualNet } = cycleAmounts(monthlyBase, 'annual');

  return (
    <section className="card cart-summary" aria-labelledby="cart-summary-title">
      <h2 id="cart-summary-title">Order summary</h2>
      <dl className="cart-lines">
        <div className="cart-line">
          <dt>Monthly subtotal</dt>
          <dd>{dollars(monthlyBase)}</dd>
        </div>
        <div className="cart-line">
          <dt>Annual (12 months)</dt>
          <dd>{dollars(annualGross)}</dd>
        </div>
        <div className="cart-line cart-line-discount">
          <dt>Annual discount (15%)</dt>
          <dd>−{dollars(annualDiscount)}</dd>
        </div>
        <div className="cart-line total">
          <dt>Year one total</dt>
          <dd>{dollars(annualNet)}</dd>
        </div>
      </dl>
      {needsContact ? (
        <p className="cart-note">
          One or more selected products are Sovereign-tier. Our team will contact you to finalise terms before
          billing.
        </p>
      ) : null}
      <Link className="btn btn-primary btn-block btn-lg" to="/checkout">
        Proceed to checkout →
      </Link>
      <p className="cart-footnote">Prices in United States Dollars. Local currency at checkout.</p>
    </section>
  );
}
