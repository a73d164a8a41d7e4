import type { AdminClient } from '../api';

export type HealthStatus = 'healthy' | 'watch' | 'at-risk';

/** Per-client segments first, then those only the whole portfolio can assign. */
export type Segment = 'at-risk' | 'new' | 'dormant' | 'high-value' | 'champion' | 'growing';

export interface ClientInsight {
  client: AdminClient;
  healthScore: number;
  status: HealthStatus;
  segments: Segment[];
  mrr: number;
  arr: number;
  /** Whole days to the next renewal, negative when past; undefined without a renewal date. */
  daysToNextRenewal: number | undefined;
  outreachScore: number;
  signals: string[];
  /** The open-ticket count the health score was computed with. */
  openTickets: number;
}

export interface PlanRevenue {
  planId: string;
  mrr: number;
  customers: number;
}

export interface ProductRevenue {
  productId: string;
  mrr: number;
  subscribers: number;
}

export interface CountryRevenue {
  country: string;
  mrr: number;
  customers: number;
}

export interface CohortMonth {
  /** Year and month, e.g. 2026-07, in the local calendar. */
  month: string;
  signups: number;
  mrr: number;
}

export interface PortfolioInsights {
  mrr: number;
  arr: number;
  arpa: number;
  payingCustomers: number;
  totalCustomers: number;
  newCustomers30d: number;
  newMRR30d: number;
  atRiskCount: number;
  championsCount: number;
  attachRate: number;
  autoRenewRatio: number;
  multiProductRatio: number;
  byPlan: PlanRevenue[];
  byProduct: ProductRevenue[];
  byCountry: CountryRevenue[];
  cohorts: CohortMonth[];
  todaysCalls: ClientInsight[];
}
