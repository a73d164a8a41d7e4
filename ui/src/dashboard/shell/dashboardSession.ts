import { createContext, useContext } from 'react';
import type { Session } from '../../services/stores/session';

/** The session the shell's guard let through; pages under the shell always have one. */
export const DashboardSessionContext = createContext<Session | null>(null);

export function useDashboardSession(): Session {
  const session = useContext(DashboardSessionContext);
  if (!session) throw new Error('dashboard page rendered outside DashboardShell');
  return session;
}
