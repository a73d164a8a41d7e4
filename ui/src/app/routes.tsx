import { Suspense } from 'react';
import { matchPath, Navigate, Outlet, Route, Routes } from 'react-router';
import { SiteLayout } from './chrome/SiteLayout';
import { lazyPage, type LazyPage } from './lazyPage';
import { PageErrorBoundary } from './PageErrorBoundary';
import { PageLoading } from './widgets/PageLoading';

// Every page is its own chunk, so the entry script holds only the spine.
const DownloadPage = lazyPage(() => import('../site/download/DownloadPage'));

/** Pages outside the site chrome: the console and the sign-on callback. */
const barePages: [path: string, page: LazyPage][] = [
  ['/admin/login', lazyPage(() => import('../admin/signin/AdminSignInPage'))],
  ['/admin/*', lazyPage(() => import('../admin/console/ConsoleShell'))],
  ['/auth/callback', lazyPage(() => import('../identity/sso/SsoCallbackPage'))],
];

/** Pages inside `SiteLayout`. */
const sitePages: [path: string, page: LazyPage][] = [
  ['/', lazyPage(() => import('../site/home/HomePage'))],
  ['/signup', lazyPage(() => import('../identity/signup/SignUpWizard'))],
  ['/login', lazyPage(() => import('../identity/signin/SignInPage'))],
  ['/products', lazyPage(() => import('../commerce/products/ProductsBrowser'))],
  ['/products/:productId', lazyPage(() => import('../commerce/products/ProductPage'))],
  ['/pricing', lazyPage(() => import('../commerce/plans/PricingPage'))],
  ['/security', lazyPage(() => import('../site/security/SecurityPage'))],
  ['/cart', lazyPage(() => import('../commerce/cart/CartPage'))],
  ['/checkout', lazyPage(() => import('../commerce/checkout/CheckoutPage'))],
  ['/order/success', lazyPage(() => import('../commerce/order/OrderSuccessPage'))],
  ['/team/setup', lazyPage(() => import('../dashboard/team/TeamSetupPage'))],
  ['/download', DownloadPage],
  ['/downloads', DownloadPage],
  ['/dashboard/*', lazyPage(() => import('../dashboard/DashboardShell'))],
];

/**
 * Loads the code of the page that `pathname` opens, if any, and gives its module; a failure is left
 * to the page.
 */
export async function preloadPage(pathname: string): Promise<unknown> {
  const found = [...barePages, ...sitePages].find(([path]) => matchPath(path, pathname));
  return found?.[1].preload().catch(() => {
    // The page tries again when it mounts and shows the failure there.
  });
}

function BareLayout() {
  return (
    <PageErrorBoundary>
      <Suspense fallback={<PageLoading />}>
        <Outlet />
      </Suspense>
    </PageErrorBoundary>
  );
}

/** The route table, in declaration order. */
export function AppRoutes() {
  return (
    <Routes>
      <Route element={<BareLayout />}>
        {barePages.map(([path, Page]) => (
          <Route key={path} path={path} element={<Page />} />
        ))}
      </Route>
      <Route element={<SiteLayout />}>
        {sitePages.map(([path, Page]) => (
          <Route key={path} path={path} element={<Page />} />
        ))}
        <Route path="*" element={<Navigate to="/" replace />} />
      </Route>
    </Routes>
  );
}
