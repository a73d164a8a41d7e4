export { subscriptionRate, type AdminClient, type ClientSubscription } from './adminClient';
export type { SupportTicket } from './supportTicket';
export { adminClientsQuery, adminTicketsQuery, listAdminClients, listAllTickets } from './listings';
