// The build-time entry: renders the public pages that need no session to markup, which the page's
// own script then takes over (see main.tsx). Run in Node by the build, never in a page.
import { StrictMode } from 'react';
import { renderToString } from 'react-dom/server';
import { StaticRouter } from 'react-router';
import { Portal } from './app/Portal';
import { createQueryClient } from './app/queryClient';
import { preloadPage } from './app/routes';
import { sellableCatalogue } from './commerce/catalog';

/** The pages rendered at build time: each shows the same to every visitor before it is signed in. */
export function renderedPaths(): string[] {
  const bundles = sellableCatalogue.filter((product) => product.isBundle);
  return [
    '/',
    '/products',
    '/pricing',
    '/security',
    '/download',
    '/login',
    '/signup',
    '/cart',
    ...bundles.map((bundle) => `/products/${bundle.productId}`),
  ];
}

export interface RenderedPage {
  /** The markup of the root element. */
  html: string;
  /** The module of the page's own code, as the route table loaded it. */
  pageModule: unknown;
}

export async function renderPage(path: string): Promise<RenderedPage> {
  const pageModule = await preloadPage(path);
  if (!pageModule) throw new Error(`No page answers ${path}`);
  const html = renderToString(
    <StrictMode>
      <StaticRouter location={path}>
        <Portal queryClient={createQueryClient()} />
      </StaticRouter>
    </StrictMode>,
  );
  return { html, pageModule };
}
