import { lazy, Suspense } from 'react';
import { Navigate, Outlet, Route, Routes } from 'react-router';
import { SiteLayout } from './chrome/SiteLayout';
import { PageLoading } from './widgets/PageLoading';

// Every page is its own chunk, so the entry script holds only the spine.
const HomePage = lazy(() => import('../site/home/HomePage'));
const ProductsBrowser = lazy(() => import('../commerce/products/ProductsBrowser'));
const ProductPage = lazy(() => import('../commerce/products/ProductPage'));
const PricingPage = lazy(() => import('../commerce/plans/PricingPage'));
const SecurityPage = lazy(() => import('../site/security/SecurityPage'));
const CartPage = lazy(() => import('../commerce/cart/CartPage'));
const DownloadPage = lazy(() => import('../site/download/DownloadPage'));
const SsoCallbackPage = lazy(() => import('../identity/sso/SsoCallbackPage'));
const SignUpWizard = lazy(() => import('../identity/signup/SignUpWizard'));
const SignInPage = lazy(() => import('../identity/signin/SignInPage'));
const AdminSignInPage = lazy(() => import('../admin/signin/AdminSignInPage'));
const ConsoleShell = lazy(() => import('../admin/console/ConsoleShell'));

/** Pages outside the site chrome: the console and the sign-on callback. */
function BareLayout() {
  return (
    <Suspense fallback={<PageLoading />}>
      <Outlet />
    </Suspense>
  );
}

/** The route table, in declaration order. */
export function AppRoutes() {
  return (
    <Routes>
      <Route element={<BareLayout />}>
        <Route path="/admin/login" element={<AdminSignInPage />} />
        <Route path="/admin/*" element={<ConsoleShell />} />
        <Route path="/auth/callback" element={<SsoCallbackPage />} />
      </Route>
      <Route element={<SiteLayout />}>
        <Route path="/" element={<HomePage />} />
        <Route path="/signup" element={<SignUpWizard />} />
        <Route path="/login" element={<SignInPage />} />
        <Route path="/products" element={<ProductsBrowser />} />
        <Route path="/products/:productId" element={<ProductPage />} />
        <Route path="/pricing" element={<PricingPage />} />
        <Route path="/security" element={<SecurityPage />} />
        <Route path="/cart" element={<CartPage />} />
        <Route path="/download" element={<DownloadPage />} />
        <Route path="/downloads" element={<DownloadPage />} />
        <Route path="*" element={<Navigate to="/" replace />} />
      </Route>
    </Routes>
  );
}
