/**
 * The dashboard's server-state keys. Each grants page reads the same service operation under its
 * own key, so the pages are cached and refetched independently of one another.
 */
export type GrantsQueryName = 'grants' | 'grants-list' | 'team-grants' | 'billing-grants';

export const dashboardKeys = {
  grants: (name: GrantsQueryName, partyId: string) => [name, partyId] as const,
  paymentMethods: (partyId: string) => ['payment-methods', partyId] as const,
  myTickets: (partyId: string) => ['my-tickets', partyId] as const,
};
