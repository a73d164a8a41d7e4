import { identityPath } from '../../services/api/servicePaths';
import { sealedPost } from '../../services/api/sealedClient';
import { wireError, wireFlag, wireRecord, wireText } from '../../services/api/wireRecord';
import { randomHandle } from '../../services/stores/handle';
import { writeSession, type Session } from '../../services/stores/session';

export interface NameAvailability {
  available: boolean;
  reason?: string;
  registeredDomain?: string;
  message?: string;
}

/** Asks whether an organisation name is still free; fails with "http " and the status. */
export async function checkOrgName(name: string, signal: AbortSignal): Promise<NameAvailability> {
  const response = await fetch(identityPath`orgs/name-availability?n=${name}`, { signal });
  if (!response.ok) throw new Error(`http ${response.status}`);
  const answer = wireRecord(await response.json());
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

/** Asks whether a primary domain is still free; fails with "HTTP " and the status. */
export async function checkDomain(domain: string, signal: AbortSignal): Promise<DomainAvailability> {
  const response = await fetch(identityPath`orgs/domain-availability?d=${domain}`, { signal });
  if (!response.ok) throw new Error(`HTTP ${response.status}`);
  const answer = wireRecord(await response.json());
  return { available: wireFlag(answer, 'available'), reason: wireText(answer, 'reason') };
}

export interface SignupApplication {
  organisationName: string;
  organisationDomain: string;
  adminEmail: string;
  adminName: string;
  password: string;
  country: string;
  mailboxLive: boolean;
  altEmail: string;
}

/** The code request's record: which request the code belongs to and where it went. */
export interface PendingCode {
  otpId: string;
  deliveryEmail: string;
}

/** Sends the application sealed; the identity service mails a one-time code. */
export async function requestSignupOtp(application: SignupApplication): Promise<PendingCode> {
  const answer = wireRecord(
    await sealedPost(identityPath`signup/request-otp`, {
      organisation_name: application.organisationName,
      organisation_domain: application.organisationDomain,
      admin_email: application.adminEmail,
      admin_name: application.adminName,
      password: application.password,
      country_code: application.country,
      alt_email: application.mailboxLive ? '' : application.altEmail,
      mailbox_live: application.mailboxLive,
    }),
  );
  const error = wireError(answer);
  if (error) throw new Error(error);
  return { otpId: wireText(answer, 'otp_id') ?? '', deliveryEmail: wireText(answer, 'delivery_email') ?? '' };
}

/**
 * Sends the code; on success stores and returns the new organisation's first session. An answer
 * without party or tenant fails like a refusal without a word: a session without them is unusable.
 */
export async function verifySignupOtp(otpId: string, code: string): Promise<Session> {
  const answer = wireRecord(await sealedPost(identityPath`signup/verify-otp`, { otp_id: otpId, code }));
  const error = wireError(answer);
  if (error) throw new Error(error);
  const partyId = wireText(answer, 'party_id');
  const tenantId = wireText(answer, 'tenant_id');
  if (!partyId || !tenantId) throw new Error('verify_failed');
  const orgName = wireText(answer, 'org_name');
  const orgDomain = wireText(answer, 'org_domain');
  const country = wireText(answer, 'country');
  const session: Session = {
    partyId,
    tenantId,
    email: wireText(answer, 'email') ?? '',
    displayName: wireText(answer, 'display_name') ?? '',
    isAdmin: wireFlag(answer, 'is_admin'),
    handle: wireText(answer, 'handle') || randomHandle(32),
    ...(orgName && { orgName }),
    ...(orgDomain && { orgDomain }),
    ...(country && { country }),
  };
  writeSession(session);
  return session;
}
