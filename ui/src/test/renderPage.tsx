import { QueryClientProvider, type QueryClient } from '@tanstack/react-query';
import { render } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { StrictMode, type ReactElement, type ReactNode } from 'react';
import { createMemoryRouter, RouterProvider, useLocation } from 'react-router';
import { createQueryClient } from '../app/queryClient';

export interface RenderPageOptions {
  /** The route pattern the page is mounted at, such as "/products/:productId" (default "/"). */
  path?: string;
  /** The address opened (default: `path`); a list is the history with its last entry open. */
  url?: string | string[];
  /** Other routes by pattern, for pages the test wants to tell apart. */
  routes?: Record<string, ReactNode>;
  /** A query cache prepared by the test; by default a fresh one that does not retry. */
  queryClient?: QueryClient;
  /** Options of the returned `user` (fake timers, say). */
  user?: Parameters<typeof userEvent.setup>[0];
}

/** Stands for every address without a route of its own: "Landed on /dashboard". */
function Landed() {
  return <p>Landed on {useLocation().pathname}</p>;
}

/** The text `renderPage` shows for an address without a route of its own. */
export const landedOn = (pathname: string) => `Landed on ${pathname}`;

/**
 * Renders a page as the portal does: in strict mode, under the query cache and a router. Any
 * address the page leads to without a route in `routes` shows `landedOn(pathname)`.
 */
export function renderPage(page: ReactElement, options: RenderPageOptions = {}) {
  const { path = '/', routes = {} } = options;
  const entries = [options.url ?? path].flat();
  const queryClient = options.queryClient ?? createQueryClient();
  if (!options.queryClient) {
    queryClient.setDefaultOptions({ queries: { ...queryClient.getDefaultOptions().queries, retry: false } });
  }
  const router = createMemoryRouter(
    [
      { path, element: page },
      ...Object.entries(routes).map(([routePath, element]) => ({ path: routePath, element })),
      { path: '*', element: <Landed /> },
    ],
    { initialEntries: entries, initialIndex: entries.length - 1 },
  );
  const result = render(
    <StrictMode>
      <QueryClientProvider client={queryClient}>
        <RouterProvider router={router} />
      </QueryClientProvider>
    </StrictMode>,
  );
  return { ...result, user: userEvent.setup(options.user), router, queryClient };
}
