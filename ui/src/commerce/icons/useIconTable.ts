import { useEffect, useSyncExternalStore } from 'react';
import { loadIconLibrary, readIconTable, subscribeIcons } from './iconTable';

/** The icon table, re-read whenever the library is published; asks for the library on mount. */
export function useIconTable() {
  useEffect(() => {
    void loadIconLibrary();
  }, []);
  return useSyncExternalStore(subscribeIcons, readIconTable);
}
