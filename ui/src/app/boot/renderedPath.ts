/** The attribute of the document element naming the path a page was rendered for at build time. */
export const RENDERED_PATH_ATTRIBUTE = 'data-rendered';
/** Set by the index page's head script when the markup was rendered for another address. */
export const REDRAW_ATTRIBUTE = 'data-redraw';

/**
 * The page path an address shows, in the form rendered pages are named by: no trailing "/", and the
 * home page under "/" even when it is opened as "/index.html" (as the desktop host does).
 */
export function pagePath(pathname: string): string {
  if (pathname === '/index.html') return '/';
  return pathname.length > 1 && pathname.endsWith('/') ? pathname.slice(0, -1) : pathname;
}

/**
 * Whether the document's markup was rendered at build time for this very address, so that the
 * page can take it over rather than draw itself afresh. Rendered pages carry no query: an address
 * with one (a filtered catalogue) may show something else.
 */
export function renderedForAddress(renderedPath: string | null, { pathname, search }: Location): boolean {
  return renderedPath !== null && search === '' && renderedPath === pagePath(pathname);
}

declare global {
  interface Window {
    /** Clicks on the rendered page's buttons that the head script held before the page was live. */
    __meridelHeldClicks?: HTMLElement[];
  }
}

/** The buttons clicked before the page was live, in order; from now on no click is held. */
export function takeHeldClicks(): HTMLElement[] {
  const held = window.__meridelHeldClicks ?? [];
  window.__meridelHeldClicks = undefined;
  return held;
}
