/** The header that carries the console operator's token on admin requests. */
export const ADMIN_TOKEN_HEADER = 'X-Sllquzi-Fadfl';

/** Whose session a service refused: the customer's platform session or the operator's token. */
export type EndedSession = 'customer' | 'operator';

const SESSION_ENDED_EVENT = 'meridel-session-ended';

/**
 * Announces that a service answered 401 to a request sent with `headers`: the session that request
 * relied on is over. One listener (the portal's) ends the stored session and opens its sign-in.
 */
export function reportUnauthorised(headers: Headers = new Headers()): void {
  const ended: EndedSession = headers.has(ADMIN_TOKEN_HEADER) ? 'operator' : 'customer';
  window.dispatchEvent(new CustomEvent<EndedSession>(SESSION_ENDED_EVENT, { detail: ended }));
}

export function subscribeSessionEnded(listener: (ended: EndedSession) => void): () => void {
  const heard = (event: Event) => listener((event as CustomEvent<EndedSession>).detail);
  window.addEventListener(SESSION_ENDED_EVENT, heard);
  return () => window.removeEventListener(SESSION_ENDED_EVENT, heard);
}

export const SESSION_ENDED_NOTICE = 'Your session has ended. Sign in again to continue where you left off.';

/** The sign-in page of each side. */
export const SIGN_IN_PAGE: Record<EndedSession, string> = { customer: '/login', operator: '/admin/login' };
const ENDED_PARAM = 'ended';
const NEXT_PARAM = 'next';

/** The sign-in address after a session ended on `from` (path and query), to come back to it. */
export function sessionEndedAddress(ended: EndedSession, from: string): string {
  const query = new URLSearchParams({ [ENDED_PARAM]: '1', [NEXT_PARAM]: from });
  return `${SIGN_IN_PAGE[ended]}?${query.toString()}`;
}

// Browsers drop tabs and line breaks from an address, so "/\n/host" would become "//host".
const hasControlCharacter = (text: string) => [...text].some((char) => char.charCodeAt(0) < 0x20);

/**
 * `path` when it is a path of this origin, else undefined: "//host", "/\\host", a scheme or a
 * relative path would leave it or mean something else.
 */
export function localPath(path: unknown): string | undefined {
  return typeof path === 'string' && /^\/(?![/\\])/.test(path) && !hasControlCharacter(path)
    ? path
    : undefined;
}

/** What a sign-in page reads from its query: whether a session ended, and the page to return to. */
export function sessionEndedReturn(search: string): { ended: boolean; next: string | undefined } {
  const query = new URLSearchParams(search);
  return { ended: query.get(ENDED_PARAM) === '1', next: localPath(query.get(NEXT_PARAM)) };
}

/**
 * Where a sign-in goes: back to the page the ended session left when it belongs to the side just
 * signed in to (the console's pages for the operator, the others for a customer), else `landing`.
 */
export function pageAfterSignIn(landing: string, next: string | undefined): string {
  if (next === undefined) return landing;
  const consolePage = next === '/admin' || next.startsWith('/admin/');
  return consolePage === (landing === '/admin') ? next : landing;
}
