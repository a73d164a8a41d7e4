import { deployment } from '../../app/deployment';
import { clearGet } from '../../services/api/sealedClient';
import { identityPath } from '../../services/api/servicePaths';
import { wireFlag, wireRecord, wireText } from '../../services/api/wireRecord';

export interface NameAvailability {
  available: boolean;
  reason?: string;
  registeredDomain?: string;
  message?: string;
}

/** Asks whether an organisation name is still free; fails with the service client's kinds. */
export async function checkOrgName(name: string, signal: AbortSignal): Promise<NameAvailability> {
  const answer = wireRecord(await clearGet(identityPath`orgs/name-availability?n=${name}`, { signal }));
  return {
    available: wireFlag(answer, 'available'),
    reason: wireText(answer, 'reason'),
    registeredDomain: wireText(answer, 'registered_domain'),
    message: wireText(answer, 'message'),
  };
}

export interface DomainAvailability {
  available: boolean;
  reason?: string;
}

const isKnownDomain = (domain: string) =>
  deployment.knownDomains.some((known) => known.toLowerCase() === domain.toLowerCase());

async function askDomain(domain: string, signal: AbortSignal): Promise<DomainAvailability> {
  const answer = wireRecord(await clearGet(identityPath`orgs/domain-availability?d=${domain}`, { signal }));
  return { available: wireFlag(answer, 'available'), reason: wireText(answer, 'reason') };
}

/**
 * Asks whether a primary domain is still free. When the service cannot say, the known domains
 * stand in for it; only a cancelled check fails (with the abort error), so its answer is dropped.
 */
export async function checkDomain(domain: string, signal: AbortSignal): Promise<DomainAvailability> {
  try {
    return await askDomain(domain, signal);
  } catch (error) {
    if (signal.aborted) throw error;
    return { available: !isKnownDomain(domain) };
  }
}
