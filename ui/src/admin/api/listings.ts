import { queryOptions } from '@tanstack/react-query';
import { emptyOnFailure } from '../../services/api/failure';
import { billingPath } from '../../services/api/servicePaths';
import { sealedGet } from '../../services/api/sealedClient';
import { wireRecord, wireText } from '../../services/api/wireRecord';
import { adminHeaders } from '../../services/operator/adminSignIn';
import { toAdminClient, type AdminClient } from './adminClient';
import { toSupportTicket, type SupportTicket } from '../../services/api/supportTicket';

/**
 * Rows asked for per page, on a platform that answers in pages: the most it gives the console in
 * one answer, so that thousands of clients take a round trip or two, not one per few hundred.
 */
export const LISTING_PAGE_SIZE = 5000;

/**
 * Reads one admin listing, every page of it: while an answer names a `next_cursor` the next page is
 * asked for with it; an answer without one (the last page, or a platform that does not page) ends
 * the listing. A refusal or failure of any kind, on any page, is an empty list, never an error.
 */
function adminListing<T>(path: string, field: string, map: (element: unknown) => T): Promise<T[]> {
  return emptyOnFailure(async () => {
    const rows: T[] = [];
    const asked = new Set<string>();
    let cursor: string | undefined;
    do {
      const query = new URLSearchParams({ limit: String(LISTING_PAGE_SIZE), ...(cursor && { cursor }) });
      const answer = wireRecord(await sealedGet(`${path}?${query.toString()}`, { headers: adminHeaders() }));
      const list = answer[field];
      if (!Array.isArray(list)) return [];
      rows.push(...list.map(map));
      cursor = wireText(answer, 'next_cursor') || undefined;
      // A cursor sent twice would never end the listing.
      if (cursor !== undefined && asked.has(cursor)) return [];
      if (cursor !== undefined) asked.add(cursor);
    } while (cursor !== undefined);
    return rows;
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
