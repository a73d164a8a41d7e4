export { subscriptionRate, type AdminClient, type ClientSubscription } from './adminClient';
export type { SupportTicket } from '../../services/api/supportTicket';
export { adminClientsQuery, adminTicketsQuery, listAdminClients, listAllTickets } from './listings';
