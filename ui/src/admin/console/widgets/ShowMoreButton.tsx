import { ROWS_PER_PAGE, type PagedRows } from './usePagedRows';

/** Draws the next page of a paged list; nothing once every row is drawn. */
export function ShowMoreButton({ paged, noun }: { paged: PagedRows<unknown>; noun: string }) {
  if (paged.remaining === 0) return null;
  return (
    <button type="button" className="btn btn-outline btn-sm console-more" onClick={paged.showMore}>
      Show {Math.min(ROWS_PER_PAGE, paged.remaining)} more {noun} ({paged.remaining} not shown)
    </button>
  );
}
