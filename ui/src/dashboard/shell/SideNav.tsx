import { Link, NavLink } from 'react-router';
import { Icon } from '../../commerce/catalog';
import { OPERATOR_HANDLE } from '../../services/stores/session';

const entries = [
  { label: 'Overview', to: '/dashboard', icon: 'catWorkspace', end: true },
  { label: 'My products', to: '/dashboard/products', icon: 'zorvBridge' },
  { label: 'Browse catalogue', to: '/dashboard/catalogue', icon: 'catPlatformCore' },
  { label: 'Team', to: '/dashboard/team', icon: 'zorvGovernID' },
  { label: 'Billing & invoices', to: '/dashboard/billing', icon: 'zizoVirured' },
  { label: 'Security', to: '/dashboard/security', icon: 'zorvShield' },
  { label: 'Support', to: '/dashboard/support', icon: 'zorvSupport' },
];

const NavIcon = ({ name }: { name: string }) => (
  <span className="dash-nav-icon" aria-hidden="true">
    <Icon name={name} size={18} />
  </span>
);

export function SideNav({ handle }: { handle: string }) {
  return (
    <aside className="dash-side">
      <nav className="card dash-nav" aria-label="Dashboard">
        {entries.map((entry) => (
          <NavLink key={entry.to} to={entry.to} end={entry.end}>
            <NavIcon name={entry.icon} />
            {entry.label}
          </NavLink>
        ))}
        <hr className="dash-nav-divider" />
        <Link to="/dashboard/catalogue" className="dash-nav-add">
          + Add a product
        </Link>
        {/* The console keeps its own guard: this link only saves the operator a detour. */}
        {handle === OPERATOR_HANDLE && (
          <Link to="/admin" className="dash-nav-console">
            <NavIcon name="catWorkspace" />
            Switch to Admin Console →
          </Link>
        )}
      </nav>
    </aside>
  );
}
