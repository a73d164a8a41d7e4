import { useEffect, useEffectEvent } from 'react';
import { readSession, watchedSession, writeSession, type Session } from '../../services/stores/session';
import { useStoredRecord } from '../../services/stores/useStoredRecord';
import { fetchBillingProfile, type BillingProfile } from './api/billingProfile';

const lacksProfile = (session: Session) =>
  !session.orgName || !session.orgDomain || !session.country || !session.email;

/**
 * The signed-in session, completed from the billing profile when it lacks organisation, domain,
 * country or e-mail (asked again whenever the party changes). `onProfile` hears of a profile that
 * completed the session, so that the page can fill its own empty fields from it.
 */
export function useCheckoutSession(onProfile: (profile: BillingProfile) => void): Session | null {
  const session = useStoredRecord(watchedSession);

  const completed = useEffectEvent(onProfile);
  const partyId = session?.partyId;
  useEffect(() => {
    const current = readSession();
    if (!partyId || !current || !lacksProfile(current)) return;
    let open = true;
    void fetchBillingProfile(partyId).then((profile) => {
      if (!open || !profile) return;
      const latest = readSession();
      if (!latest || latest.partyId !== partyId) return;
      writeSession({ ...latest, ...profile });
      completed(profile);
    });
    return () => {
      open = false;
    };
  }, [partyId]);

  return session;
}
