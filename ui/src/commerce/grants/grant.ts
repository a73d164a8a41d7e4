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
}

/** Provisioned by the platform and switched on by the customer. */
export const isActiveGrant = (grant: Grant): boolean => grant.provisioned && grant.userEnabled;
