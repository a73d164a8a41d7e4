import { Navigate, Route, Routes, useLocation } from 'react-router';
import { ProductPage, ProductsBrowser } from '../commerce/products';
import { SecuritySection } from '../identity/twofactor';
import { watchedSession } from '../services/stores/session';
import { useStoredRecord } from '../services/stores/useStoredRecord';
import { BillingPage } from './billing/BillingPage';
import { DashboardOverview } from './overview/DashboardOverview';
import { MyProductsPage } from './products/MyProductsPage';
import { DashboardHero } from './shell/DashboardHero';
import { DashboardSessionContext } from './shell/dashboardSession';
import { showsHero } from './shell/heroText';
import { SideNav } from './shell/SideNav';
import { SupportPage } from './support/SupportPage';
import { TeamAdminsPage } from './team/TeamAdminsPage';
import './dashboard.css';

/** The signed-in customer's frame: guard, hero, side navigation and the dashboard's own routes. */
export default function DashboardShell() {
  const { pathname } = useLocation();
  // Signing out elsewhere on the page takes the dashboard away at once.
  const session = useStoredRecord(watchedSession);
  if (!session) return <Navigate to="/login" replace />;

  return (
    <DashboardSessionContext.Provider value={session}>
      <div className="section-tight dashboard">
        <div className="container-wide">
          {showsHero(pathname) && (
            <DashboardHero
              displayName={session.displayName}
              handle={session.handle}
              tenantId={session.tenantId}
              email={session.email}
              orgDomain={session.orgDomain}
            />
          )}
          <div className="dash-grid">
            <SideNav handle={session.handle} />
            <div className="dash-content">
              {/* No catch-all: an unknown dashboard path leaves the content column empty. */}
              <Routes>
                <Route index element={<DashboardOverview />} />
                <Route path="products" element={<MyProductsPage />} />
                <Route
                  path="catalogue"
                  element={<ProductsBrowser productBasePath="/dashboard/catalogue" embedded />}
                />
                <Route path="catalogue/:productId" element={<ProductPage />} />
                <Route path="team" element={<TeamAdminsPage />} />
                <Route path="billing" element={<BillingPage />} />
                <Route path="security" element={<SecuritySection />} />
                <Route path="support" element={<SupportPage />} />
              </Routes>
            </div>
          </div>
        </div>
      </div>
    </DashboardSessionContext.Provider>
  );
}
