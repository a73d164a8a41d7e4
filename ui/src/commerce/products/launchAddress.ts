/** A launch address as shown to people: without its scheme. */
export function launchAddress(url: string): string {
  return url.replace(/^[a-z][a-z0-9+.-]*:\/\//i, '');
}
