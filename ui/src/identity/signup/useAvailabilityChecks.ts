import { useCallback } from 'react';
import { checkDomain, checkOrgName } from '../api/availability';
import { useDelayedCheck } from './useDelayedCheck';
import { isDomainShaped, type WizardState } from './wizardState';

type Update = (patch: Partial<WizardState>) => void;

/** The organisation name and primary domain fields with their checks against the identity service. */
export function useAvailabilityChecks(update: Update) {
  const nameCheck = useDelayedCheck();
  const domainCheck = useDelayedCheck();

  const changeName = useCallback(
    (orgName: string) => {
      nameCheck.cancel();
      domainCheck.cancel();
      // A new name starts the domain afresh, also when the old one was filled in from the registry.
      const reset = { orgName, domain: '', domainAutoFilled: false, domainStatus: 'idle' as const };
      const name = orgName.trim();
      if (name === '') return update({ ...reset, nameStatus: 'idle', nameMessage: '' });
      if (name.length < 2) return update({ ...reset, nameStatus: 'invalid', nameMessage: '' });
      update({ ...reset, nameStatus: 'checking', nameMessage: '' });
      nameCheck.schedule(
        (signal) => checkOrgName(name, signal),
        (outcome) => {
          // A check that cannot be made does not block the user.
          if (!outcome.ok || outcome.value.available)
            return update({ nameStatus: 'available', nameMessage: '' });
          const { message, registeredDomain } = outcome.value;
          if (registeredDomain) domainCheck.cancel();
          update({
            nameStatus: 'taken',
            nameMessage: message || 'This organisation is already registered.',
            ...(registeredDomain && {
              domain: registeredDomain.trim().toLowerCase(),
              domainAutoFilled: true,
              domainStatus: 'taken',
            }),
          });
        },
      );
    },
    [update, nameCheck, domainCheck],
  );

  const changeDomain = useCallback(
    (typed: string) => {
      domainCheck.cancel();
      const domain = typed.trim().toLowerCase();
      if (domain === '') return update({ domain, domainStatus: 'idle' });
      if (!isDomainShaped(domain)) return update({ domain, domainStatus: 'invalid' });
      update({ domain, domainStatus: 'checking' });
      domainCheck.schedule(
        (signal) => checkDomain(domain, signal),
        (outcome) => {
          // The check itself falls back on the known domains; only a cancelled one fails.
          if (!outcome.ok) return;
          const { available, reason } = outcome.value;
          update({ domainStatus: available ? 'available' : reason === 'invalid' ? 'invalid' : 'taken' });
        },
      );
    },
    [update, domainCheck],
  );

  return { changeName, changeDomain };
}
