import { useState } from 'react';

/** Rows drawn at first and added by each "Show more": enough to fill a large screen twice. */
export const ROWS_PER_PAGE = 50;

export interface PagedRows<T> {
  rows: T[];
  /** Rows not drawn yet. */
  remaining: number;
  showMore(): void;
}

/**
 * The first rows of a long list, a page more at each `showMore`. A console of thousands of
 * clients draws a page of them instead of every row; a new search or filter (`listKey`) starts
 * again at the first page.
 */
export function usePagedRows<T>(all: readonly T[], listKey: string): PagedRows<T> {
  const [drawn, setDrawn] = useState({ listKey, count: ROWS_PER_PAGE });
  const count = drawn.listKey === listKey ? drawn.count : ROWS_PER_PAGE;
  return {
    rows: all.slice(0, count),
    remaining: Math.max(0, all.length - count),
    showMore: () => setDrawn({ listKey, count: count + ROWS_PER_PAGE }),
  };
}
