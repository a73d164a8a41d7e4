/**
 * The one pattern every shared browser record follows: reads never fail (the empty value on any
 * error), writes store the whole record (or remove it for null) and then announce the record's
 * plain change event. A failing write reaches the caller and announces nothing.
 */
export interface StoredRecord<T> {
  readonly key: string;
  readonly event: string;
  read(): T;
  write(value: T | null): void;
  /** Calls the listener on every change event; returns the unsubscribe function. */
  subscribe(listener: () => void): () => void;
}

export function storedRecord<T>(key: string, event: string, empty: T): StoredRecord<T> {
  return {
    key,
    event,
    read() {
      try {
        const text = window.localStorage.getItem(key);
        return text === null ? empty : (JSON.parse(text) as T);
      } catch {
        return empty;
      }
    },
    write(value) {
      if (value === null) window.localStorage.removeItem(key);
      else window.localStorage.setItem(key, JSON.stringify(value));
      window.dispatchEvent(new Event(event));
    },
    subscribe(listener) {
      window.addEventListener(event, listener);
      return () => window.removeEventListener(event, listener);
    },
  };
}
