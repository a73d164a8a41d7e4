import { failureMessage } from '../../../services/api/failure';

/** The checkout's sentences for the user, and the coupon service's error words in words. */

export const BILLING_UNAVAILABLE =
  'The billing service is unavailable. Nothing was charged and your cart is kept — please try again.';
export const ORDER_FAILED = 'Could not complete purchase.';
export const NO_SESSION = 'Please onboard your organisation first.';
export const INVALID_BILLING_EMAIL = 'Please enter a valid billing email.';
export const MISSING_COMPANY = 'Please enter your company name.';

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

/** What the error line shows for an order that failed: the failure's own words, else a plain sentence. */
export const orderFailure = (failure: unknown): string => failureMessage(failure, ORDER_FAILED);
