export { chargeLabel, grantMonthlyCharge } from './shared/grantCharge';
export { StatTile } from './shared/StatTile';
export { AutoRenewSwitch } from './products/AutoRenewSwitch';
export { ticketCategories, ticketPriorities } from './api/tickets';
