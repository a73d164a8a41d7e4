import { useMutation } from '@tanstack/react-query';
import { identityPath } from '../../services/api/servicePaths';
import { sealedPost } from '../../services/api/sealedClient';
import { MalformedAnswer } from '../../services/api/serviceFailures';
import { wireRecord, wireText } from '../../services/api/wireRecord';
import { writeSession, type Session } from '../../services/stores/session';
import { sessionFromParty } from './sessionFromParty';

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

/** Sends the application sealed; the identity service mails a one-time code. Fails with the sealed client's kinds. */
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
  return { otpId: wireText(answer, 'otp_id') ?? '', deliveryEmail: wireText(answer, 'delivery_email') ?? '' };
}

/**
 * Sends the code; on success stores and returns the new organisation's first session. An answer
 * without party or tenant is a `MalformedAnswer`: a session without them is unusable.
 */
export async function verifySignupOtp(otpId: string, code: string): Promise<Session> {
  const answer = wireRecord(await sealedPost(identityPath`signup/verify-otp`, { otp_id: otpId, code }));
  const session = sessionFromParty(answer);
  if (!session) throw new MalformedAnswer('verify_failed');
  writeSession(session);
  return session;
}

export const useRequestSignupOtp = () => useMutation({ mutationFn: requestSignupOtp });

export const useVerifySignupOtp = () =>
  useMutation({
    mutationFn: ({ otpId, code }: { otpId: string; code: string }) => verifySignupOtp(otpId, code),
  });
