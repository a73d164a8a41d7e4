export { LAST_ORDER_KEY, readLastOrder, writeLastOrder, type CheckoutResult } from './lastOrder';
