import { sealedPost } from '../../../services/api/sealedClient';
import { MalformedAnswer } from '../../../services/api/serviceFailures';
import { billingPath } from '../../../services/api/servicePaths';
import { wireRecord, wireText, type WireRecord } from '../../../services/api/wireRecord';
import type { CartLine } from '../../../services/stores/cart';
import type { Session } from '../../../services/stores/session';
import { mapGrant } from '../../grants';
import type { CheckoutResult } from '../../order';
import type { BillingCycle } from '../../plans';

export type PaymentMethod = 'card' | 'bank' | 'invoice';

export interface OrderOptions {
  autoRenewal?: boolean;
  paymentMethod: PaymentMethod;
  /** The detected brand key, the last four digits and the cardholder's name; for cards only. */
  card?: { brand: string; last4: string; holder: string };
  billingEmail: string;
  companyName: string;
  country: string;
  couponCode?: string;
  /** One per "Confirm & pay" intent: the service answers a repeated key with the first order. */
  idempotencyKey?: string;
}

export interface OrderRequest {
  session: Session;
  billingCycle: BillingCycle;
  lines: readonly CartLine[];
  options: OrderOptions;
}

/** The order as the billing service reads it; no amount is sent, the service prices the lines itself. */
export function checkoutBody({
  session,
  billingCycle,
  lines,
  options,
}: OrderRequest): Record<string, unknown> {
  const card = options.paymentMethod === 'card' ? options.card : undefined;
  return {
    party_id: session.partyId,
    tenant_id: session.tenantId,
    billing_cycle: billingCycle,
    items: lines.map(({ productId, planId, seats }) => ({ product_id: productId, plan_id: planId, seats })),
    auto_renewal: options.autoRenewal ?? true,
    payment_method: options.paymentMethod,
    ...(card && { card_brand: card.brand, card_last4: card.last4, cardholder_name: card.holder.trim() }),
    billing_email: options.billingEmail,
    company_name: options.companyName,
    country: options.country,
    ...(options.couponCode && { coupon_code: options.couponCode }),
    ...(options.idempotencyKey && { idempotency_key: options.idempotencyKey }),
  };
}

const amount = (record: WireRecord, name: string): number => {
  const value = Number(record[name] ?? 0);
  return Number.isFinite(value) ? value : 0;
};

/** The checkout's answer as the last-order record; a grant lacking a field takes it from the order. */
export function mapCheckoutResult(answer: WireRecord, request: OrderRequest): CheckoutResult {
  const subscriptions = answer.subscriptions;
  // Without the grants there is nothing to confirm, whatever else the answer says.
  if (!Array.isArray(subscriptions)) throw new MalformedAnswer('checkout answer without subscriptions');
  const couponCode = wireText(answer, 'coupon_code');
  const couponError = wireText(answer, 'coupon_error');
  const cycle = wireText(answer, 'billing_cycle');
  const { options } = request;
  const defaults = {
    billingCycle: request.billingCycle,
    autoRenewal: options.autoRenewal ?? true,
    ...(options.paymentMethod === 'card' && options.card
      ? { cardBrand: options.card.brand, cardLast4: options.card.last4 }
      : {}),
    ...(couponCode && { couponCode }),
  };
  return {
    paymentRef: wireText(answer, 'payment_ref') ?? '',
    status: wireText(answer, 'status') ?? '',
    billingCycle: cycle === 'monthly' || cycle === 'annual' ? cycle : request.billingCycle,
    monthlySubtotal: amount(answer, 'monthly_subtotal'),
    discount: amount(answer, 'discount'),
    ...(couponCode && { couponCode }),
    ...(answer.coupon_discount !== undefined && { couponDiscount: amount(answer, 'coupon_discount') }),
    ...(couponError && { couponError }),
    totalToday: amount(answer, 'total_today'),
    subscriptions: subscriptions.map((grant) => mapGrant(grant, defaults)),
  };
}

/**
 * Places the order with the billing service; fails with the sealed client's kinds (an answer
 * without the grants is a `MalformedAnswer`). Nothing is stored here: only an order the service
 * confirmed becomes grants, and the caller keeps the result.
 */
export async function placeOrder(
  session: Session,
  billingCycle: BillingCycle,
  lines: readonly CartLine[],
  options: OrderOptions,
): Promise<CheckoutResult> {
  const request: OrderRequest = { session, billingCycle, lines, options };
  const answer = wireRecord(await sealedPost(billingPath`billing/checkout`, checkoutBody(request)));
  return mapCheckoutResult(answer, request);
}
