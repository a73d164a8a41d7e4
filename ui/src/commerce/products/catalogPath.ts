/** The catalogue a page belongs to, from its address: the dashboard keeps its own. */
export function catalogueBasePath(pathname: string): string {
  return pathname.startsWith('/dashboard') ? '/dashboard/catalogue' : '/products';
}
