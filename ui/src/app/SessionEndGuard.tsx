import { useEffect, useEffectEvent } from 'react';
import { useLocation, useNavigate } from 'react-router';
import {
  SIGN_IN_PAGE,
  sessionEndedAddress,
  subscribeSessionEnded,
  type EndedSession,
} from '../services/session/sessionEnd';
import { readAdminSession } from '../services/stores/adminSession';
import { readSession } from '../services/stores/session';

const stored: Record<EndedSession, () => boolean> = {
  customer: () => readSession() !== null,
  operator: () => readAdminSession() !== null,
};

/**
 * The one rule for a session a service no longer accepts: the person goes to the matching sign-in
 * page with the page to come back to, and that page ends the stored session. Ending it here
 * instead would let the page still on screen see no session and send the person to its own
 * sign-in first, without the page to return to. A refusal with no stored session changes nothing.
 */
export function SessionEndGuard() {
  const navigate = useNavigate();
  const { pathname, search } = useLocation();

  const ended = useEffectEvent((session: EndedSession) => {
    if (!stored[session]() || pathname === SIGN_IN_PAGE[session]) return;
    navigate(sessionEndedAddress(session, pathname + search), { replace: true });
  });
  useEffect(() => subscribeSessionEnded(ended), []);
  return null;
}
