import { sealedPost } from '../../../services/api/sealedClient';
import { identityPath } from '../../../services/api/servicePaths';
import { ServiceRefusal } from '../../../services/api/serviceFailures';
import { wireFlag, wireRecord, wireText } from '../../../services/api/wireRecord';

export interface MfaSetup {
  enrolled: boolean;
  secret?: string;
  qrImageUri?: string;
  accountLabel?: string;
  error?: string;
}

export interface MfaOutcome {
  ok: boolean;
  error?: string;
}

// The outcome's `error`: a refusal's word, else the failure's own words.
const failureText = (failure: unknown) =>
  failure instanceof ServiceRefusal
    ? failure.word
    : failure instanceof Error
      ? failure.message
      : String(failure);

/** The factor's state, and for a party without it a fresh secret with its QR code. Never fails. */
export async function mfaSetup(partyId: string): Promise<MfaSetup> {
  try {
    const answer = wireRecord(await sealedPost(identityPath`me/mfa/setup`, { party_id: partyId }));
    return {
      enrolled: wireFlag(answer, 'enrolled'),
      secret: wireText(answer, 'secret'),
      qrImageUri: wireText(answer, 'qr_png_data_uri'),
      accountLabel: wireText(answer, 'account_label'),
    };
  } catch (failure) {
    return { enrolled: false, error: failureText(failure) };
  }
}

async function outcome(request: () => Promise<unknown>): Promise<MfaOutcome> {
  try {
    return { ok: wireFlag(wireRecord(await request()), 'ok') };
  } catch (failure) {
    return { ok: false, error: failureText(failure) };
  }
}

/** Turns the factor on when `code` is current for `secret`. Never fails. */
export function mfaVerify(partyId: string, secret: string, code: string): Promise<MfaOutcome> {
  return outcome(() => sealedPost(identityPath`me/mfa/verify`, { party_id: partyId, secret, code }));
}

/** Turns the factor off. Never fails. */
export function mfaDisable(partyId: string): Promise<MfaOutcome> {
  return outcome(() => sealedPost(identityPath`me/mfa/disable`, { party_id: partyId }));
}
