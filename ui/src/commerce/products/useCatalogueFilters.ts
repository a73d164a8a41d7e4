import { NavigationType, useLocation, useNavigationType, useSearchParams } from 'react-router';
import { filtersToParams, readFilters, type CatalogueFilters } from './catalogueFilters';

/** Marks the history entries the browser writes itself. */
const OWN_WRITE = 'catalogue-filters';

/**
 * The browser's filters as the query string holds them, and a writer that adds one history entry
 * per change. `ownWrite` tells whether the current entry came from that writer, as opposed to back,
 * forward or a link, after which fields the user types in must take their text from the address.
 */
export function useCatalogueFilters() {
  const [params, setParams] = useSearchParams();
  const location = useLocation();
  const navigationType = useNavigationType();
  const filters = readFilters(params);
  const ownWrite = navigationType === NavigationType.Push && location.state === OWN_WRITE;

  const update = (change: Partial<CatalogueFilters>) => {
    const next = filtersToParams({ ...filters, ...change });
    // A keystroke always changes the text; the address may still lag behind the previous one.
    if ('q' in change || next.toString() !== params.toString()) setParams(next, { state: OWN_WRITE });
  };

  return { filters, update, ownWrite };
}
