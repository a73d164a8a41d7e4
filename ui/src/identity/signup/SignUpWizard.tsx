import { useCallback, useState } from 'react';
import { Link } from 'react-router';
import { AuthFrame } from '../frame/AuthFrame';
import { AdministratorStep } from './AdministratorStep';
import { LiveStep } from './LiveStep';
import { OrganisationStep } from './OrganisationStep';
import { SecureStep } from './SecureStep';
import { requestSignupOtp, verifySignupOtp } from './signupApi';
import { codeRequestMessage, verificationMessage } from './signupMessages';
import { StepProgress } from './StepProgress';
import { useAvailabilityChecks } from './useAvailabilityChecks';
import { VerifyStep } from './VerifyStep';
import { adminAddress, initialWizardState, type WizardState } from './wizardState';

const points = [
  'One identity gates every product your team uses',
  'Your work email and phone number are the only mutable details after sign-up',
  'An OTP is delivered to your registered mailbox before any tenant is provisioned',
  "If your mailbox isn't live yet, we'll use an alternate email of your choice",
  'Compliance evidence collected from day one',
];

/** The sign-up page: organisation, administrator, password and consent, mailbox verification. */
export default function SignUpWizard() {
  const [state, setState] = useState<WizardState>(initialWizardState);
  const update = useCallback(
    (patch: Partial<WizardState>) => setState((current) => ({ ...current, ...patch })),
    [],
  );
  const { changeName, changeDomain } = useAvailabilityChecks(update);

  const onboard = async () => {
    update({ stepThreeError: '', busy: true });
    try {
      const pending = await requestSignupOtp({
        organisationName: state.orgName,
        organisationDomain: state.domain,
        adminEmail: adminAddress(state),
        adminName: state.adminName,
        password: state.password,
        country: state.country,
        mailboxLive: state.mailbox === 'active',
        altEmail: state.altEmail,
      });
      update({ pending, step: 4, code: '', stepFourError: '' });
    } catch (error) {
      update({ stepThreeError: codeRequestMessage(error) });
    } finally {
      update({ busy: false });
    }
  };

  const verify = async () => {
    if (!state.pending) return;
    update({ stepFourError: '', busy: true });
    try {
      await verifySignupOtp(state.pending.otpId, state.code);
      update({ step: 5 });
    } catch (error) {
      update({ stepFourError: verificationMessage(error) });
    } finally {
      update({ busy: false });
    }
  };

  const stepProps = { state, update };
  return (
    <AuthFrame
      kicker="Business onboarding"
      heading={
        <>
          Onboard your <span className="gradient-text-light">Meridel</span> tenant.
        </>
      }
      lede={
        <>
          Onboarding takes about three minutes. Your <strong>ZeruZO @tag</strong> is created at the end —{' '}
          <em>this handle is the single source of truth for your organisation and cannot be changed.</em>
        </>
      }
      points={points}
    >
      {state.step < 5 && <StepProgress step={state.step} />}
      {state.step === 1 && (
        <OrganisationStep {...stepProps} onNameChange={changeName} onDomainChange={changeDomain} />
      )}
      {state.step === 2 && <AdministratorStep {...stepProps} />}
      {state.step === 3 && <SecureStep {...stepProps} onOnboard={() => void onboard()} />}
      {state.step === 4 && <VerifyStep {...stepProps} onVerify={() => void verify()} />}
      {state.step === 5 && <LiveStep />}
      {state.step < 5 && (
        <p className="auth-switch">
          Already have an account? <Link to="/login">Sign in</Link>
        </p>
      )}
    </AuthFrame>
  );
}
