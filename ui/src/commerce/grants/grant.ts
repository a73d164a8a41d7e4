/** One purchased subscription: a product on a plan with seats, a period and a subscription code. */
export interface Grant {
  grantId: string;
  productId: string;
  planId: string;
  seats?: number;
  provisioned: boolean;
  userEnabled: boolean;
  provisionedAt?: string;
  subscriptionCode: string;
  startDate: string;
  endDate: string;
  billingCycle: 'monthly' | 'annual' | '';
  paymentRef?: string;
  autoRenewal: boolean;
  cardBrand?: string;
  cardLast4?: string;
  couponCode?: string;
  couponDiscount?: number;
  /** Where the grant stands in its term; older platforms do not say. */
  status?: GrantStatus;
  /** The last day of a grace period, while a failed renewal is retried. */
  graceUntil?: string;
  /** USD per seat per month as charged on its order. */
  unitPrice?: number;
  /** Its share of the organisation's monthly run rate, as billed. */
  monthlyAmount?: number;
}

export type GrantStatus = 'active' | 'grace' | 'expired';

/** Provisioned by the platform and switched on by the customer. */
export const isActiveGrant = (grant: Pick<Grant, 'provisioned' | 'userEnabled'>): boolean =>
  grant.provisioned && grant.userEnabled;
