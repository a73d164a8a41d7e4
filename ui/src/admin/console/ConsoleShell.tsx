import { Navigate, useNavigate } from 'react-router';
import { LogoMark } from '../../app/chrome/LogoMark';
import { readAdminSession, writeAdminSession } from '../../services/stores/adminSession';

/** The operator's console frame: only with an admin session, signing out leaves the customer session alone. */
export default function ConsoleShell() {
  const navigate = useNavigate();
  const session = readAdminSession();
  if (!session) return <Navigate to="/admin/login" replace />;

  const signOut = () => {
    writeAdminSession(null);
    navigate('/admin/login');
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
          <span>{session.email}</span>
          <button type="button" className="btn btn-ghost btn-sm" onClick={signOut}>
            Sign out
          </button>
        </div>
      </header>
      <main className="console-main" />
    </div>
  );
}
