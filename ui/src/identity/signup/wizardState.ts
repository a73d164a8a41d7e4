import type { PendingCode } from '../api/signup';
import { evaluatePassword } from './passwordPolicy';

export type CheckStatus = 'idle' | 'checking' | 'available' | 'taken' | 'invalid';
export type MailboxState = 'active' | 'inactive';
export type WizardStep = 1 | 2 | 3 | 4 | 5;

export const countryOptions = [
  'India',
  'United States',
  'United Kingdom',
  'Germany',
  'France',
  'Singapore',
  'United Arab Emirates',
  'Saudi Arabia',
  'Brazil',
  'South Africa',
  'Ghana',
  'Kenya',
  'Nigeria',
  'Egypt',
  'Japan',
  'Australia',
  'Canada',
  'Other',
] as const;

/** Everything the wizard collects; it lives in the page only and is lost on leaving it. */
export interface WizardState {
  step: WizardStep;
  orgName: string;
  nameStatus: CheckStatus;
  nameMessage: string;
  /** Always trimmed and lower case. */
  domain: string;
  domainStatus: CheckStatus;
  /** Set when the name check found the organisation with its domain; locks the domain field. */
  domainAutoFilled: boolean;
  country: string;
  adminName: string;
  localPart: string;
  mailbox: MailboxState;
  altEmail: string;
  password: string;
  confirmation: string;
  consent: boolean;
  pending: PendingCode | null;
  code: string;
}

export const initialWizardState: WizardState = {
  step: 1,
  orgName: '',
  nameStatus: 'idle',
  nameMessage: '',
  domain: '',
  domainStatus: 'idle',
  domainAutoFilled: false,
  country: 'India',
  adminName: '',
  localPart: '',
  mailbox: 'active',
  altEmail: '',
  password: '',
  confirmation: '',
  consent: false,
  pending: null,
  code: '',
};

/** The mailbox local part as typed: lower case, only a–z, 0–9, ".", "_" and "-". */
export const cleanLocalPart = (typed: string) => typed.toLowerCase().replace(/[^a-z0-9._-]/g, '');

/** Labels of letters, digits and "-" separated by single dots, at least two of them. */
export const isDomainShaped = (domain: string) => /^[a-z0-9-]+(\.[a-z0-9-]+)+$/i.test(domain);

export const adminAddress = ({ localPart, domain }: WizardState) =>
  localPart && domain ? `${localPart}@${domain}` : '';

export const passwordContext = (state: WizardState) => ({
  adminEmail: adminAddress(state),
  domain: state.domain,
});

export const stepOneComplete = (state: WizardState) =>
  state.nameStatus === 'available' && state.domainStatus === 'available' && !state.domainAutoFilled;

export const stepTwoComplete = (state: WizardState) =>
  state.adminName.trim().length >= 2 &&
  /^[A-Za-z0-9._-]{2,}$/.test(state.localPart) &&
  (state.mailbox === 'active' || /\S+@\S+\.\S+/.test(state.altEmail));

/** What still keeps step 3 from completing, in the order shown. */
export function stepThreeMissing(state: WizardState): string[] {
  const missing: string[] = [];
  if (!evaluatePassword(state.password, passwordContext(state)).allPassed) {
    missing.push("Password doesn't meet every policy rule above.");
  }
  if (state.confirmation === '' || state.confirmation !== state.password) {
    missing.push("Password and Confirm password don't match.");
  }
  if (!state.consent) missing.push('Tick the consent box to accept the Terms + Privacy.');
  return missing;
}

export const codeComplete = (code: string) => /^[0-9]{6}$/.test(code);
