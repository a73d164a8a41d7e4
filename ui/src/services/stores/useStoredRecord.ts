import { useCallback, useRef, useSyncExternalStore } from 'react';

/** A browser record as a component watches it: how to read it and the event that announces a change. */
export interface WatchedRecord<T> {
  readonly event: string;
  read(): T;
  /**
   * The value of a page rendered at build time, where no browser storage exists; hydration starts
   * from it too, and the stored value follows at once.
   */
  readonly rendered: T;
}

/**
 * The record's current value: read when the component mounts and again after every change event
 * (with `acrossWindows`, also after another window's storage write). Between changes the same
 * value is given back, so a record read afresh as a new object does not re-render by itself.
 */
export function useStoredRecord<T>(record: WatchedRecord<T>, { acrossWindows = false } = {}): T {
  const cached = useRef<{ value: T } | null>(null);
  const subscribe = useCallback(
    (onChange: () => void) => {
      const changed = () => {
        cached.current = null;
        onChange();
      };
      // A change between the first read and this subscription is picked up by the next read.
      cached.current = null;
      window.addEventListener(record.event, changed);
      if (acrossWindows) window.addEventListener('storage', changed);
      return () => {
        window.removeEventListener(record.event, changed);
        if (acrossWindows) window.removeEventListener('storage', changed);
      };
    },
    [record, acrossWindows],
  );
  const snapshot = () => (cached.current ??= { value: record.read() }).value;
  return useSyncExternalStore(subscribe, snapshot, () => record.rendered);
}
