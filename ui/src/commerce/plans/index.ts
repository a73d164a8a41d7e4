export type { Plan } from './plans';
export { isPricedPerSeat, planFor, planOptionLabel, planPriceLabel, planPriceText, plans } from './plans';
export type { BillingCycle, CycleAmounts, MonthlyTotals } from './pricing';
export { cycleAmounts, lineAmountLabel, lineMonthlyAmount, monthlyTotals } from './pricing';
export { dollars } from './money';
export { productHighlights } from './productHighlights';
