import { useState } from 'react';
import { Link } from 'react-router';
import { readLastOrder, type CheckoutResult } from './lastOrder';
import { SubscriptionCodes } from './SubscriptionCodes';
import './order.css';

const nextSteps: [lead: string, text: string][] = [
  ['Now', 'your tenant is provisioned in ZeruZO. Your administrator account is ready.'],
  ['Within 5 minutes', 'each product is creating accounts via the dual-flag Product Grant pipeline.'],
  ['Within 15 minutes', 'your Meridel dashboard shows every active subscription with health indicators.'],
  ['Today', 'invite team members via Single Sign-On or one-by-one.'],
];

/** What the payment line says happens next, by the order's status: only a card is charged today. */
function paymentState(order: Partial<CheckoutResult>): { line: string; badge: string; tone: string } {
  const amount = `$${order.totalToday ?? 0}`;
  if (order.status === 'pending') {
    return { line: `${amount} due by bank transfer`, badge: 'Awaiting your transfer', tone: 'gold' };
  }
  if (order.status === 'invoiced') {
    return {
      line: `${amount} on the invoice sent to your billing email`,
      badge: 'Invoice sent',
      tone: 'gold',
    };
  }
  return { line: `charged ${amount} today`, badge: 'Succeeded', tone: 'green' };
}

function PaymentPanel({ order }: { order: Partial<CheckoutResult> }) {
  const couponDiscount = Number(order.couponDiscount ?? 0);
  const state = paymentState(order);
  return (
    <section className="card order-payment" aria-label="Payment">
      <div>
        <span className="order-label">Payment reference</span>
        <code className="order-reference">{order.paymentRef}</code>
        <p className="muted">
          {order.billingCycle === 'annual' ? 'Billed annually' : 'Billed monthly'} · {state.line}
        </p>
        {order.couponCode && couponDiscount > 0 && (
          <p className="order-coupon-pill">
            Coupon <code>{order.couponCode}</code> applied — saved ${Math.round(couponDiscount)}
          </p>
        )}
      </div>
      <span className={`badge badge-${state.tone}`}>{state.badge}</span>
    </section>
  );
}

/** The confirmation of the order just placed in this window. */
export default function OrderSuccessPage() {
  const [order] = useState(readLastOrder);
  const subscriptions = Array.isArray(order?.subscriptions) ? order.subscriptions : [];

  return (
    <section className="section-tight">
      <div className="container order-page">
        <header className="order-head">
          <span className="order-check" aria-hidden="true">
            ✓
          </span>
          <h1 className="order-title">Your subscription is active.</h1>
          <p className="muted">
            Your products are being provisioned right now. We&apos;ve sent a receipt and access details to
            your billing email.
          </p>
        </header>
        {order?.paymentRef && <PaymentPanel order={order} />}
        {subscriptions.length > 0 && <SubscriptionCodes subscriptions={subscriptions} />}
        <section className="card order-card" aria-labelledby="order-next-title">
          <h2 id="order-next-title" className="order-card-title">
            What happens next
          </h2>
          <ol className="order-steps">
            {nextSteps.map(([lead, text]) => (
              <li key={lead}>
                <strong>{lead}</strong> — {text}
              </li>
            ))}
          </ol>
        </section>
        <section className="order-callout" aria-labelledby="order-callout-title">
          <span className="kicker">Next: create your product admins</span>
          <h2 id="order-callout-title" className="order-callout-title">
            Create one admin per product
          </h2>
          <p>
            Pick a subscription, fill in name + auto-domain email, 🎲 generate a strong password, click
            Create. Each admin signs into their product via ZorvSSO and creates their own users from there.
          </p>
          <Link className="btn btn-gold" to="/dashboard/team">
            Create product admins →
          </Link>
        </section>
        <nav className="order-links" aria-label="After your order">
          <Link className="btn btn-primary" to="/dashboard/products">
            View my subscriptions
          </Link>
          <Link className="btn btn-outline" to="/dashboard/catalogue">
            Add more products
          </Link>
        </nav>
      </div>
    </section>
  );
}
