import { Suspense, useEffect } from 'react';
import { Navigate, Outlet, Route, Routes, useLocation, useNavigate } from 'react-router';
import { LogoMark } from '../../app/chrome/LogoMark';
import { lazyPage } from '../../app/lazyPage';
import { PageLoading } from '../../app/widgets/PageLoading';
import { readAdminSession } from '../../services/stores/adminSession';
import { adminSignOut } from '../../services/operator/adminSignOut';
import { currentTime, isOpenWork, urgentRenewals } from '../insights';
import '../admin.css';
import { ConsoleNavLink } from './ConsoleNavLink';
import { LiveAggregates } from './LiveAggregates';
import { useConsoleQueries, type ConsoleListings } from './consolePortfolio';

const StrategyPage = lazyPage(() => import('../strategy/StrategyPage'));
const CustomersPage = lazyPage(() => import('../customers/CustomersPage'));
const RenewalsPage = lazyPage(() => import('../renewals/RenewalsPage'));
const ProductStrategyPage = lazyPage(() => import('../products/ProductStrategyPage'));
const TicketQueuePage = lazyPage(() => import('../tickets/TicketQueuePage'));

// A page drawn before both listings are in would show tickets without their clients ("Unknown
// tenant", no revenue at risk) or clients without their tickets, and on a large portfolio for
// seconds.
function ConsolePages({ listings }: { listings: ConsoleListings }) {
  if (!listings.loaded) return <PageLoading />;
  return (
    <Suspense fallback={<PageLoading />}>
      <Outlet context={listings.portfolio} />
    </Suspense>
  );
}

function Console({ email }: { email: string }) {
  const navigate = useNavigate();
  // Another console page starts at its top, not where the last one was scrolled to; the page the
  // document opened with stays where the browser put it.
  const { pathname, key } = useLocation();
  const openedByNavigation = key !== 'default';
  useEffect(() => {
    if (openedByNavigation) window.scrollTo(0, 0);
  }, [pathname, openedByNavigation]);
  const listings = useConsoleQueries();
  const { clients, tickets, insights } = listings.portfolio;
  // The badge counts exactly what the renewal pipeline lists as urgent.
  const urgent = urgentRenewals(clients, currentTime()).length;
  const openTickets = tickets.filter((ticket) => isOpenWork(ticket.status)).length;

  const signOut = () => {
    // A platform that cannot be reached still leaves the console signed out.
    void adminSignOut()
      .catch(() => undefined)
      .then(() => navigate('/admin/login'));
  };

  return (
    <div className="console">
      <header className="console-header">
        <div className="console-brand">
          <LogoMark size={32} solid />
          <span className="gradient-text-light">Meridel</span>
          <span className="console-divider" aria-hidden="true" />
          <span className="console-label">CEO Console</span>
        </div>
        <div className="console-account">
          <span>{email}</span>
          <button type="button" className="btn btn-ghost btn-sm" onClick={signOut}>
            Sign out
          </button>
        </div>
      </header>
      <div className="console-body">
        <aside className="console-side">
          <nav aria-label="Console" className="console-nav">
            <ConsoleNavLink label="Strategy" section="" />
            <ConsoleNavLink label="Customers" section="customers" badge={insights.atRiskCount} />
            <ConsoleNavLink label="Renewals" section="renewals" badge={urgent} />
            <ConsoleNavLink label="Products" section="products" />
            <ConsoleNavLink label="Tickets" section="tickets" badge={openTickets} />
          </nav>
          <LiveAggregates insights={insights} />
        </aside>
        <main className="console-main">
          <Routes>
            <Route element={<ConsolePages listings={listings} />}>
              <Route index element={<StrategyPage />} />
              <Route path="customers" element={<CustomersPage />} />
              <Route path="renewals" element={<RenewalsPage />} />
              <Route path="products" element={<ProductStrategyPage />} />
              <Route path="tickets" element={<TicketQueuePage />} />
            </Route>
          </Routes>
        </main>
      </div>
    </div>
  );
}

/** The operator's console frame: only with an admin session, signing out leaves the customer session alone. */
export default function ConsoleShell() {
  const session = readAdminSession();
  if (!session) return <Navigate to="/admin/login" replace />;
  return <Console email={session.email} />;
}
