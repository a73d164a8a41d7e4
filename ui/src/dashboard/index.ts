export { chargeLabel, grantMonthlyCharge } from './shared/grantCharge';
export { StatTile } from './shared/StatTile';
export { AutoRenewSwitch } from './products/AutoRenewSwitch';
export { mapTicket, ticketCategories, ticketPriorities, type SupportTicket } from './api/tickets';
