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
}
