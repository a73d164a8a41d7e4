/** The first word of a display name; the whole name when it has no first word (or starts with a space). */
export function firstName(displayName: string): string {
  const first = displayName.split(' ')[0];
  return first === '' ? displayName : first;
}

/** The hero is left out on a product page inside the dashboard's catalogue. */
export function showsHero(pathname: string): boolean {
  return !/^\/dashboard\/catalogue\/[^/]+\/?$/.test(pathname);
}
