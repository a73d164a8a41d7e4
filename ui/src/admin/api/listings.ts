import { queryOptions } from '@tanstack/react-query';
import { emptyOnFailure } from '../../services/api/failure';
import { billingPath } from '../../services/api/servicePaths';
import { sealedGet } from '../../services/api/sealedClient';
import { wireError, wireRecord } from '../../services/api/wireRecord';
import { adminHeaders } from '../../services/operator/adminSignIn';
import { toAdminClient, type AdminClient } from './adminClient';
import { toSupportTicket, type SupportTicket } from '../../services/api/supportTicket';

/** Reads one admin listing; a refusal or failure of any kind is an empty list, never an error. */
function adminListing<T>(path: string, field: string, map: (element: unknown) => T): Promise<T[]> {
  return emptyOnFailure(async () => {
    const answer = wireRecord(await sealedGet(path, { headers: adminHeaders() }));
    const list = answer[field];
    return !wireError(answer) && Array.isArray(list) ? list.map(map) : [];
  }, []);
}

/** Every customer organisation with its subscriptions and revenue figures. */
export const listAdminClients = (): Promise<AdminClient[]> =>
  adminListing(billingPath`admin/clients`, 'clients', toAdminClient);

/** Every support ticket of every organisation. */
export const listAllTickets = (): Promise<SupportTicket[]> =>
  adminListing(billingPath`admin/tickets`, 'tickets', toSupportTicket);

/** Shared by every console page, so the console reads each listing once. */
export const adminClientsQuery = queryOptions({ queryKey: ['admin-clients'], queryFn: listAdminClients });
export const adminTicketsQuery = queryOptions({ queryKey: ['admin-tickets'], queryFn: listAllTickets });
