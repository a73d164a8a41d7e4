import { Suspense } from 'react';
import { Outlet } from 'react-router';
import { PageErrorBoundary } from '../PageErrorBoundary';
import { PageLoading } from '../widgets/PageLoading';
import { SiteFooter } from './SiteFooter';
import { SiteHeader } from './SiteHeader';
import './chrome.css';

export function SiteLayout() {
  return (
    <>
      <SiteHeader />
      <main id="main">
        <PageErrorBoundary>
          <Suspense fallback={<PageLoading />}>
            <Outlet />
          </Suspense>
        </PageErrorBoundary>
      </main>
      <SiteFooter />
    </>
  );
}
