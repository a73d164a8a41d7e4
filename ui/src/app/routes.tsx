import { lazy } from 'react';
import { Navigate, Route, Routes } from 'react-router';
import { SiteLayout } from './chrome/SiteLayout';

// Every page is its own chunk, so the entry script holds only the spine.
const HomePage = lazy(() => import('../site/HomePage'));

/** The route table, in declaration order. */
export function AppRoutes() {
  return (
    <Routes>
      <Route element={<SiteLayout />}>
        <Route path="/" element={<HomePage />} />
        <Route path="*" element={<Navigate to="/" replace />} />
      </Route>
    </Routes>
  );
}
