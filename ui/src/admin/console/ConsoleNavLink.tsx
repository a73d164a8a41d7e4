import { NavLink } from 'react-router';

interface ConsoleNavLinkProps {
  label: string;
  /** The console section; empty for the console's landing page. */
  section: string;
  badge?: number;
}

export function ConsoleNavLink({ label, section, badge = 0 }: ConsoleNavLinkProps) {
  return (
    <NavLink
      to={section ? `/admin/${section}` : '/admin'}
      end={section === ''}
      className={({ isActive }) => `console-nav-link${isActive ? ' active' : ''}`}
    >
      <span>{label}</span>
      {/* The space keeps the figure a word of its own in the link's name ("Tickets 4"). */}
      {badge > 0 && (
        <>
          {' '}
          <span className="console-badge">{badge}</span>
        </>
      )}
    </NavLink>
  );
}
