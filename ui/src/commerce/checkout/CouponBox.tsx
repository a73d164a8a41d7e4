import { useId } from 'react';
import type { Coupon, CouponVerdict } from './api/coupons';
import { couponCodeInput } from './amounts';
import { couponMessage } from './api/messages';

interface CouponBoxProps {
  code: string;
  onCode: (code: string) => void;
  verdict: CouponVerdict | undefined;
  /** Whether a validation is running. */
  checking: boolean;
  /** The coupon is asked about again for a changed cycle; the old verdict no longer counts. */
  rechecking: boolean;
  /** Nothing to take a coupon off: the amount due is 0 or less. */
  nothingDue: boolean;
  offers: readonly Coupon[];
  onApply: () => void;
  onRemove: () => void;
  /** Puts an offer's code in the field; it is applied only with "Apply". */
  onPickOffer: (code: string) => void;
}

const offerValue = (offer: Coupon) =>
  offer.discountKind === 'percent' ? `−${offer.discountValue}%` : `−$${offer.discountValue}`;

export function CouponBox(props: CouponBoxProps) {
  const { code, verdict, checking, offers } = props;
  const id = useId();
  const applied = verdict?.valid === true;
  const locked = applied || props.rechecking;

  return (
    <div className="checkout-coupon">
      <label htmlFor={id} className="checkout-coupon-title">
        Coupon code
      </label>
      <div className="checkout-coupon-row">
        <input
          id={id}
          className="input"
          placeholder="e.g. LAUNCH15"
          autoComplete="off"
          value={code}
          disabled={locked}
          onChange={(event) => props.onCode(couponCodeInput(event.target.value))}
        />
        {locked ? (
          <button type="button" className="btn btn-secondary" onClick={props.onRemove}>
            Remove
          </button>
        ) : (
          <button
            type="button"
            className="btn btn-secondary"
            disabled={checking || code === '' || props.nothingDue}
            onClick={props.onApply}
          >
            {checking ? '…' : 'Apply'}
          </button>
        )}
      </div>
      {props.rechecking && <p role="status">{`Checking ${code} for this billing cycle…`}</p>}
      {verdict && (
        <p className={applied ? 'checkout-ok' : 'err'} role="status">
          {applied ? `✓ ${verdict.description}`.trimEnd() : couponMessage(verdict.error)}
        </p>
      )}
      {offers.length > 0 && !applied && (
        <details className="checkout-offers">
          <summary>
            View {offers.length} available offer{offers.length === 1 ? '' : 's'}
          </summary>
          <ul>
            {offers.map((offer) => (
              <li key={offer.code}>
                <button
                  type="button"
                  className="checkout-offer"
                  onClick={() => props.onPickOffer(offer.code)}
                >
                  <span className="checkout-offer-head">
                    <code>{offer.code}</code>
                    <span className="badge badge-green">{offerValue(offer)}</span>
                  </span>
                  {offer.description && <span>{offer.description}</span>}
                  <span className="checkout-offer-terms">
                    Valid through {offer.endDate}
                    {offer.minSubtotal > 0 && ` · min $${offer.minSubtotal}`}
                  </span>
                </button>
              </li>
            ))}
          </ul>
        </details>
      )}
    </div>
  );
}
