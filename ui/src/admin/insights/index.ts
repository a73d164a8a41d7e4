export type {
  ClientInsight,
  CohortMonth,
  CountryRevenue,
  HealthStatus,
  PlanRevenue,
  PortfolioInsights,
  ProductRevenue,
  Segment,
} from './types';
export { daysToRenewal, outreachScore, scoreClient, tenureDays } from './scoring';
export { buildPortfolioInsights, scorePortfolio, summarisePortfolio } from './portfolio';
export { formatMoney } from './formatMoney';
export {
  accentFor,
  healthStatusStyle,
  segmentLabel,
  segmentStyle,
  statusAccent,
  type BadgeStyle,
} from './styles';
export { isDone, isOpenWork, openTicketCounts, ticketCountFor } from './tickets';
export {
  entriesArr,
  renewalBuckets,
  renewalEntries,
  urgentRenewals,
  type RenewalBuckets,
  type RenewalEntry,
} from './renewals';
export { currentTime, DAY_MS } from './time';
