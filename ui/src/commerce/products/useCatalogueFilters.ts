import { useState } from 'react';
import { NavigationType, useLocation, useNavigationType, useSearchParams } from 'react-router';
import { filtersToParams, readFilters, type CatalogueFilters } from './catalogueFilters';

/** Marks the history entries the browser writes itself. */
const OWN_WRITE = 'catalogue-filters';

/**
 * The browser's filters, kept in the query string with one history entry per change.
 *
 * The router applies address changes as transitions, so a search field fed from the address would
 * drop keystrokes typed faster than it re-renders. The search text therefore lives in the page and
 * is written to the address on every keystroke; it is read back from the address on any other
 * move (back, forward, a link to the browser), where the address is the newer truth.
 */
export function useCatalogueFilters() {
  const [params, setParams] = useSearchParams();
  const location = useLocation();
  const navigationType = useNavigationType();
  const fromAddress = readFilters(params);
  const [search, setSearch] = useState({ key: location.key, q: fromAddress.q });

  const ownWrite = navigationType === NavigationType.Push && location.state === OWN_WRITE;
  let q = search.q;
  if (search.key !== location.key && !ownWrite) {
    q = fromAddress.q;
    setSearch({ key: location.key, q });
  }
  const filters: CatalogueFilters = { ...fromAddress, q };

  const update = (change: Partial<CatalogueFilters>) => {
    const next = { ...filters, ...change };
    if (filtersToParams(next).toString() === filtersToParams(filters).toString()) return;
    if (next.q !== q) setSearch({ key: location.key, q: next.q });
    setParams(filtersToParams(next), { state: OWN_WRITE });
  };

  return { filters, update };
}
