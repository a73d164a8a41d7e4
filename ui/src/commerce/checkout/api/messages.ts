import { deployment } from '../../../app/deployment';
import { failureMessage } from '../../../services/api/failure';
import { MalformedAnswer, ServiceError, ServiceRefusal } from '../../../services/api/serviceFailures';

/** The checkout's sentences for the user, and the coupon service's error words in words. */

export const BILLING_UNAVAILABLE =
  'The billing service is unavailable. Nothing was charged and your cart is kept — please try again.';
export const ORDER_FAILED = 'Could not complete purchase.';
export const NO_SESSION = 'Please onboard your organisation first.';
export const INVALID_BILLING_EMAIL = 'Please enter a valid billing email.';
export const MISSING_COMPANY = 'Please enter your company name.';
export const CONTACT_SALES = `Items priced by our team cannot be bought here: remove them from the cart and write to ${deployment.salesContactEmail} for a quote.`;

const couponMessages: Readonly<Record<string, string>> = {
  coupon_unknown: 'Unknown coupon code.',
  coupon_inactive: 'This coupon is no longer active.',
  coupon_expired: 'This coupon has expired or is not yet valid.',
  coupon_exhausted: 'This coupon has reached its maximum uses.',
  coupon_min_subtotal_not_met: "Cart subtotal is below this coupon's minimum.",
  coupon_unsupported_kind: 'This coupon cannot be applied right now.',
  network: 'Network error checking the coupon.',
};

export function couponMessage(error: string | undefined): string {
  return (
    (error !== undefined && Object.hasOwn(couponMessages, error) && couponMessages[error]) ||
    'Could not apply this coupon.'
  );
}

const orderRefusals: Readonly<Record<string, string>> = {
  contact_sales: CONTACT_SALES,
  invalid_seats: 'Each product takes from 1 to 10,000 seats. Change the seats in your cart and try again.',
  empty_cart: 'Your cart is empty. Add a product before paying.',
  unknown_product: 'A product in your cart is no longer sold. Remove it from the cart and try again.',
  unknown_plan: 'A plan in your cart is no longer offered. Choose another plan in the cart.',
  invalid_billing_cycle: 'Choose monthly or annual billing.',
  invalid_payment_method: 'Choose card, bank transfer or invoice.',
  invalid_card: 'The card was not accepted. Check its details and try again.',
};

/**
 * What the error line shows for an order that failed: a refusal word as its sentence (a coupon's
 * own words as the coupon box says them); an answer that cannot be read says the purchase was not
 * completed; a failing service that nothing was charged; anything else its own words.
 */
export function orderFailure(failure: unknown): string {
  if (failure instanceof ServiceRefusal) {
    const { word } = failure;
    if (Object.hasOwn(orderRefusals, word)) return orderRefusals[word];
    if (Object.hasOwn(couponMessages, word))
      return `${couponMessages[word]} Remove the coupon and try again.`;
    return word;
  }
  if (failure instanceof MalformedAnswer) return ORDER_FAILED;
  if (failure instanceof ServiceError) return BILLING_UNAVAILABLE;
  return failureMessage(failure, ORDER_FAILED);
}
