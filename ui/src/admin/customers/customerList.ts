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

/** Clients matching the search and the chip, most urgent call first (ties keep listing order). */
export function shownClients(
  portfolio: readonly ClientInsight[],
  search: string,
  filter: SegmentFilter,
): ClientInsight[] {
  const query = search.trim().toLowerCase();
  const found = query
    ? portfolio.filter(({ client }) =>
        [client.name, client.domain, client.adminEmail].some((text) => text.toLowerCase().includes(query)),
      )
    : portfolio;
  return found
    .filter((insight) => matches(insight, filter))
    .sort((a, b) => b.outreachScore - a.outreachScore);
}

/** A chip's count: every client in its segment, whatever the search. */
export const chipCount = (portfolio: readonly ClientInsight[], filter: SegmentFilter): number =>
  portfolio.filter((insight) => matches(insight, filter)).length;
