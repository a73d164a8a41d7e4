import { createElement, lazy, useState, type ComponentType, type ReactElement } from 'react';

interface PageModule {
  default: ComponentType;
}

export type LazyPage = (() => ReactElement) & {
  /** Starts loading the page's code; a page that is loaded before it mounts never suspends. */
  preload(): Promise<unknown>;
};

/** How to give each page whose code failed to load a fresh chance. */
const failedPages = new Set<() => void>();

/**
 * Lets the pages whose code failed to load ask for it again when they next mount. React keeps a
 * lazy component's failure for good, so each such page gets a fresh one. Renewing only on request
 * (the error boundary's "Try again") keeps an offline portal from retrying in a loop.
 */
export function retryFailedPages(): void {
  for (const renew of failedPages) renew();
  failedPages.clear();
}

/**
 * A page whose code is loaded on demand. Unlike a bare `lazy`, a page that is already loaded
 * renders at once: the first paint of a deep link then shows the page instead of a spinner that
 * React keeps up for at least its fallback throttle.
 */
export function lazyPage(load: () => Promise<PageModule>): LazyPage {
  let loaded: ComponentType | undefined;
  let pending: Promise<PageModule> | undefined;
  let Suspending: ComponentType;
  const loadOnce = () =>
    (pending ??= load().then(
      (module) => {
        loaded = module.default;
        return module;
      },
      (error: unknown) => {
        pending = undefined;
        failedPages.add(renew);
        throw error;
      },
    ));
  const renew = () => {
    Suspending = lazy(loadOnce);
  };
  renew();
  // The component type is chosen once per mount, so a page that mounted suspending keeps its state.
  const Page = () => {
    const [Component] = useState<ComponentType>(() => loaded ?? Suspending);
    return createElement(Component);
  };
  return Object.assign(Page, { preload: loadOnce });
}
