import { useQuery } from '@tanstack/react-query';
import { useMemo } from 'react';
import { useOutletContext } from 'react-router';
import { adminClientsQuery, adminTicketsQuery, type AdminClient, type SupportTicket } from '../api';
import {
  currentTime,
  scorePortfolio,
  summarisePortfolio,
  type ClientInsight,
  type PortfolioInsights,
} from '../insights';

/** What the console shell reads once and hands to every console page. */
export interface ConsolePortfolio {
  clients: AdminClient[];
  tickets: SupportTicket[];
  /** Every client scored, with the segments of the whole portfolio. */
  scored: ClientInsight[];
  insights: PortfolioInsights;
}

// Stable empty lists, so that the rollup is not recomputed while a listing is loading.
const noClients: AdminClient[] = [];
const noTickets: SupportTicket[] = [];

/** The portfolio, and whether both of its listings are in. */
export interface ConsoleListings {
  /** Empty lists until both listings are in. */
  portfolio: ConsolePortfolio;
  loaded: boolean;
}

/** Runs both admin listings and rolls them up, again only when either list changes. */
export function useConsoleQueries(): ConsoleListings {
  const clientsQuery = useQuery(adminClientsQuery);
  const ticketsQuery = useQuery(adminTicketsQuery);
  const clients = clientsQuery.data ?? noClients;
  const tickets = ticketsQuery.data ?? noTickets;
  const portfolio = useMemo(() => {
    const now = currentTime();
    const scored = scorePortfolio(clients, tickets, now);
    return { clients, tickets, scored, insights: summarisePortfolio(scored, now) };
  }, [clients, tickets]);
  // A listing that fails is an empty list (see adminListing), so both settle as loaded.
  return { portfolio, loaded: clientsQuery.data !== undefined && ticketsQuery.data !== undefined };
}

/** The shell's portfolio, inside a console page. */
export const useConsolePortfolio = (): ConsolePortfolio => useOutletContext<ConsolePortfolio>();
