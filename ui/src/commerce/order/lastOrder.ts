import type { Grant } from '../grants';

/** What an order gave back: the payment, the amounts and one grant per cart line. */
export interface CheckoutResult {
  paymentRef: string;
  status: string;
  billingCycle: 'monthly' | 'annual';
  monthlySubtotal: number;
  discount: number;
  couponCode?: string;
  couponDiscount?: number;
  couponError?: string;
  totalToday: number;
  subscriptions: Grant[];
}

export const LAST_ORDER_KEY = 'meridel.last-order';

/** The order just placed in this window, or null when there is none or its text is damaged. */
export function readLastOrder(): Partial<CheckoutResult> | null {
  try {
    const text = window.sessionStorage.getItem(LAST_ORDER_KEY);
    const record: unknown = text === null ? null : JSON.parse(text);
    return typeof record === 'object' && record !== null && !Array.isArray(record)
      ? (record as Partial<CheckoutResult>)
      : null;
  } catch {
    return null;
  }
}

/** Replaces the last order; a storage failure reaches the caller. */
export function writeLastOrder(result: CheckoutResult): void {
  window.sessionStorage.setItem(LAST_ORDER_KEY, JSON.stringify(result));
}
