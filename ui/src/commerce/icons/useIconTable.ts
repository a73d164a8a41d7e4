import { useEffect, useSyncExternalStore } from 'react';
import { loadIconLibrary, readIconTable, subscribeIcons } from './iconTable';

/** The icon table, re-read whenever the library is published; asks for the library on mount. */
export function useIconTable() {
  useEffect(() => {
    loadIconLibrary().catch(() => {
      // Icons stay empty images when the drawings chunk cannot be fetched; the next mount retries.
    });
  }, []);
  return useSyncExternalStore(subscribeIcons, readIconTable);
}
