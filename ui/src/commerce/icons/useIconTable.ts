import { useEffect, useSyncExternalStore } from 'react';
import { emptyIconTable, loadIconLibrary, readIconTable, subscribeIcons } from './iconTable';

/**
 * The icon table, re-read whenever the library is published; asks for the library on mount. Pages
 * rendered at build time carry empty images, as a page does before the library arrives, so that
 * the drawings stay out of every page's markup and hydration starts from the same empty table.
 */
export function useIconTable() {
  useEffect(() => {
    void loadIconLibrary();
  }, []);
  return useSyncExternalStore(subscribeIcons, readIconTable, emptyIconTable);
}
