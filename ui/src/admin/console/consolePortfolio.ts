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

/** Runs both admin listings and rolls them up, again only when either list changes. */
export function useConsoleQueries(): ConsolePortfolio {
  const clients = useQuery(adminClientsQuery).data ?? noClients;
  const tickets = useQuery(adminTicketsQuery).data ?? noTickets;
  return useMemo(() => {
    const now = currentTime();
    const scored = scorePortfolio(clients, tickets, now);
    return { clients, tickets, scored, insights: summarisePortfolio(scored, now) };
  }, [clients, tickets]);
}

/** The shell's portfolio, inside a console page. */
export const useConsolePortfolio = (): ConsolePortfolio => useOutletContext<ConsolePortfolio>();
