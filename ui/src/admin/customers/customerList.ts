import type { ClientInsight, Segment } from '../insights';

export type SegmentFilter = 'all' | Segment;

/** The filter chips, in the order they are offered. */
export const segmentFilters: SegmentFilter[] = [
  'all',
  'high-value',
  'champion',
  'growing',
  'at-risk',
  'new',
  'dormant',
];

const matches = (insight: ClientInsight, filter: SegmentFilter) =>
  filter === 'all' || insight.segments.includes(filter);

/**
 * The portfolio made ready for searching once, not again at each keystroke: in order of urgency,
 * each client's searched texts lower-cased, and the chips' counts.
 */
export interface CustomerIndex {
  /** Most urgent call first; equal scores keep listing order. */
  ranked: readonly ClientInsight[];
  /** Name, domain and address of `ranked[i]`, lower-cased. */
  texts: readonly (readonly string[])[];
  /** A chip's count: every client in its segment, whatever the search. */
  counts: Readonly<Record<SegmentFilter, number>>;
}

export function indexCustomers(portfolio: readonly ClientInsight[]): CustomerIndex {
  // Sorting first and filtering after gives the same order as the other way round: the sort is
  // stable and the filters keep order.
  const ranked = [...portfolio].sort((a, b) => b.outreachScore - a.outreachScore);
  const texts = ranked.map(({ client }) =>
    [client.name, client.domain, client.adminEmail].map((text) => text.toLowerCase()),
  );
  const counts = Object.fromEntries(
    segmentFilters.map((filter) => [filter, portfolio.filter((insight) => matches(insight, filter)).length]),
  ) as Record<SegmentFilter, number>;
  return { ranked, texts, counts };
}

/** Clients matching the search and the chip, most urgent call first (ties keep listing order). */
export function shownClients(index: CustomerIndex, search: string, filter: SegmentFilter): ClientInsight[] {
  const query = search.trim().toLowerCase();
  return index.ranked.filter(
    (insight, position) =>
      (!query || index.texts[position].some((text) => text.includes(query))) && matches(insight, filter),
  );
}
