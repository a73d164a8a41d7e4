import { useEffect, useRef, useState } from 'react';
import { useNavigate } from 'react-router';
import { useCart, useCartLines } from '../../services/stores/cart';
import { readSession, type Session } from '../../services/stores/session';
import { writeLastOrder, type CheckoutResult } from '../order';
import type { BillingCycle } from '../plans';
import { useActiveCoupons, usePlaceOrder } from './api/checkoutQueries';
import type { BillingProfile } from './api/billingProfile';
import type { PaymentMethod } from './api/placeOrder';
import { checkoutAmounts } from './amounts';
import { BillingCycleCard } from './BillingCycleCard';
import { BillingDetailsCard, type BillingDetails } from './BillingDetailsCard';
import { lastFour } from './card/cardNumber';
import { validateCard } from './card/validateCard';
import { CardFields, type CardForm } from './CardFields';
import { CouponBox } from './CouponBox';
import { NO_SESSION, orderFailure } from './api/messages';
import { orderProblem } from './orderChecks';
import { OrderSummary } from './OrderSummary';
import { PaymentMethodCard } from './PaymentMethodCard';
import { SessionFacts } from './SessionFacts';
import { useCheckoutSession } from './useCheckoutSession';
import { useCouponVerdict } from './useCouponVerdict';
import './checkout.css';

const DEFAULT_COUNTRY = 'India';
const SIGNUP_DELAY_MS = 800;

const initialDetails = (session: Session | null): BillingDetails => ({
  billingEmail: session?.email ?? '',
  companyName: session?.orgName ?? '',
  taxId: '',
  country: session?.country || DEFAULT_COUNTRY,
  postalCode: '',
  addressLine: '',
  city: '',
});

/** Turns the cart into an order with the billing service. */
export default function CheckoutPage() {
  const navigate = useNavigate();
  const lines = useCartLines();
  const clearCart = useCart((state) => state.clear);

  const [details, setDetails] = useState<BillingDetails>(() => initialDetails(readSession()));
  const session = useCheckoutSession((profile: BillingProfile) =>
    setDetails((current) => ({
      ...current,
      ...(current.companyName === '' && profile.orgName && { companyName: profile.orgName }),
      ...(current.billingEmail === '' && profile.email && { billingEmail: profile.email }),
      ...(current.country === DEFAULT_COUNTRY && profile.country && { country: profile.country }),
    })),
  );
  const [cycle, setCycle] = useState<BillingCycle>('annual');
  const [method, setMethod] = useState<PaymentMethod>('card');
  const [card, setCard] = useState<CardForm>({ holder: '', number: '', expiry: '', cvc: '', postalCode: '' });
  const [autoRenewal, setAutoRenewal] = useState(true);
  const [couponCode, setCouponCode] = useState('');
  const [formError, setFormError] = useState('');

  const offers = useActiveCoupons().data ?? [];
  const placed = useRef(false);
  const order = usePlaceOrder((result: CheckoutResult) => {
    try {
      writeLastOrder(result);
    } catch {
      // The order stands without its summary; the confirmation then shows its fixed content.
    }
    placed.current = true;
    clearCart();
    navigate('/order/success');
  });

  // An emptied cart has nothing to pay for, unless it was emptied by the order just placed.
  useEffect(() => {
    if (lines.length === 0 && !placed.current) navigate('/cart', { replace: true });
  }, [lines.length, navigate]);

  const signupTimer = useRef<number | undefined>(undefined);
  useEffect(() => () => window.clearTimeout(signupTimer.current), []);

  const amountDue = checkoutAmounts(lines, cycle, undefined).amountDue;
  const coupon = useCouponVerdict(cycle, amountDue);
  const amounts = checkoutAmounts(lines, cycle, coupon.verdict);
  const check = validateCard(card.number, card.expiry, card.cvc);

  const pay = () => {
    setFormError('');
    const problem = orderProblem(session, details.billingEmail, details.companyName, amounts.needsContact);
    if (problem || !session) {
      setFormError(problem ?? NO_SESSION);
      if (!session && !amounts.needsContact)
        signupTimer.current = window.setTimeout(() => navigate('/signup'), SIGNUP_DELAY_MS);
      return;
    }
    order.submit({
      session,
      billingCycle: cycle,
      lines: lines.map(({ productId, planId, seats }) => ({ productId, planId, seats })),
      options: {
        autoRenewal,
        paymentMethod: method,
        ...(method === 'card' && {
          card: { brand: check.brand.brand, last4: lastFour(card.number), holder: card.holder.trim() },
        }),
        billingEmail: details.billingEmail,
        companyName: details.companyName,
        country: details.country,
        ...(coupon.appliedCode && { couponCode: coupon.appliedCode }),
      },
    });
  };

  const errorLine = formError || (order.error ? orderFailure(order.error) : '');
  const cardBlocked = method === 'card' && (card.holder.trim() === '' || !check.allValid);

  if (lines.length === 0) return null;

  return (
    <section className="section-tight">
      <div className="container">
        <header className="checkout-head">
          <h1 className="checkout-title">Checkout</h1>
          <p className="muted">
            Finalise your subscription. Accounts in each product will be created the moment payment clears.
          </p>
        </header>
        {session && <SessionFacts session={session} />}
        <div className="checkout-layout">
          <div className="checkout-main">
            <BillingCycleCard cycle={cycle} onChange={setCycle} />
            <BillingDetailsCard
              details={details}
              onChange={(change) => setDetails((current) => ({ ...current, ...change }))}
            />
            <PaymentMethodCard method={method} onChange={setMethod}>
              {method === 'card' && (
                <CardFields
                  card={card}
                  check={check}
                  onChange={(change) => setCard((current) => ({ ...current, ...change }))}
                  cycle={cycle}
                  autoRenewal={autoRenewal}
                  onAutoRenewal={setAutoRenewal}
                />
              )}
            </PaymentMethodCard>
            {errorLine && (
              <p className="checkout-error" role="alert">
                {errorLine}
              </p>
            )}
          </div>
          <aside className="checkout-aside">
            <OrderSummary
              lines={lines}
              cycle={cycle}
              amounts={amounts}
              couponCode={coupon.appliedCode}
              coupon={
                <CouponBox
                  code={couponCode}
                  onCode={setCouponCode}
                  verdict={coupon.verdict}
                  checking={coupon.checking}
                  rechecking={coupon.rechecking}
                  nothingDue={amounts.amountDue <= 0}
                  offers={offers}
                  onApply={() => coupon.apply(couponCode)}
                  onRemove={() => {
                    coupon.clear();
                    setCouponCode('');
                  }}
                  onPickOffer={(code) => {
                    setCouponCode(code);
                    coupon.clear();
                  }}
                />
              }
              busy={order.busy}
              payDisabled={order.busy || cardBlocked || coupon.rechecking}
              onPay={pay}
            />
          </aside>
        </div>
      </div>
    </section>
  );
}
