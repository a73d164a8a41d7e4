/**
 * The empty-value convention of a service call: whatever goes wrong (a refusal the caller turns
 * into a throw, a failing service, no network) the caller gets `empty`.
 */
export async function emptyOnFailure<T>(call: () => Promise<T>, empty: T): Promise<T> {
  try {
    return await call();
  } catch {
    return empty;
  }
}

/** The failure's own message for the person, or `fallback` when it has none. */
export function failureMessage(failure: unknown, fallback: string): string {
  return (failure instanceof Error && failure.message) || fallback;
}
