export { SecuritySection } from './SecuritySection';
export { TwoFactorDialog } from './TwoFactorDialog';
export { mfaDisable, mfaSetup, mfaVerify, type MfaOutcome, type MfaSetup } from './api/mfa';
