import { useCallback, useState } from 'react';
import { Link } from 'react-router';
import { codeRequestMessage, verificationMessage } from '../api/messages';
import { useRequestSignupOtp, useVerifySignupOtp } from '../api/signup';
import { AuthFrame } from '../frame/AuthFrame';
import { AdministratorStep } from './AdministratorStep';
import { LiveStep } from './LiveStep';
import { OrganisationStep } from './OrganisationStep';
import { SecureStep } from './SecureStep';
import { StepProgress } from './StepProgress';
import { useAvailabilityChecks } from './useAvailabilityChecks';
import { VerifyStep } from './VerifyStep';
import { adminAddress, initialWizardState, type WizardState } from './wizardState';
import '../identity.css';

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

  const codeRequest = useRequestSignupOtp();
  const verification = useVerifySignupOtp();

  const onboard = () => {
    verification.reset();
    codeRequest.mutate(
      {
        organisationName: state.orgName,
        organisationDomain: state.domain,
        adminEmail: adminAddress(state),
        adminName: state.adminName,
        password: state.password,
        country: state.country,
        mailboxLive: state.mailbox === 'active',
        altEmail: state.altEmail,
      },
      { onSuccess: (pending) => update({ pending, step: 4, code: '' }) },
    );
  };

  const verify = () => {
    if (!state.pending) return;
    verification.mutate(
      { otpId: state.pending.otpId, code: state.code },
      { onSuccess: () => update({ step: 5 }) },
    );
  };

  const backToPassword = () => {
    verification.reset();
    update({ step: 3, code: '' });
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
      {state.step === 3 && (
        <SecureStep
          {...stepProps}
          busy={codeRequest.isPending}
          error={codeRequest.error ? codeRequestMessage(codeRequest.error) : ''}
          onOnboard={onboard}
        />
      )}
      {state.step === 4 && (
        <VerifyStep
          {...stepProps}
          busy={verification.isPending}
          error={verification.error ? verificationMessage(verification.error) : ''}
          onVerify={verify}
          onBack={backToPassword}
        />
      )}
      {state.step === 5 && <LiveStep />}
      {state.step < 5 && (
        <p className="auth-switch">
          Already have an account? <Link to="/login">Sign in</Link>
        </p>
      )}
    </AuthFrame>
  );
}
