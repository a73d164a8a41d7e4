import { CodeInput } from './CodeInput';
import type { StepProps } from './stepProps';
import { adminAddress, codeComplete } from './wizardState';

interface VerifyStepProps extends StepProps {
  onVerify(): void;
}

export function VerifyStep({ state, update, onVerify }: VerifyStepProps) {
  const delivery =
    state.pending?.deliveryEmail || (state.mailbox === 'inactive' ? state.altEmail : adminAddress(state));
  return (
    <>
      <h2 className="auth-title">Verify your mailbox</h2>
      <p className="muted auth-lede">
        We&apos;ve sent a six-digit code to <strong>{delivery}</strong>. Check your inbox (and spam, just in
        case). Code expires in ten minutes.
      </p>
      <div className="col auth-form">
        <CodeInput value={state.code} onChange={(code) => update({ code })} />
        {state.stepFourError && (
          <p className="err" role="alert">
            {state.stepFourError}
          </p>
        )}
        <div className="signup-actions">
          <button
            type="button"
            className="btn btn-ghost"
            disabled={state.busy}
            onClick={() => update({ step: 3, code: '', stepFourError: '' })}
          >
            ← Back
          </button>
          <button
            type="button"
            className="btn btn-brand"
            disabled={!codeComplete(state.code) || state.busy}
            onClick={onVerify}
          >
            {state.busy ? (
              <>
                <span className="spinner" aria-hidden="true" />
                Verifying…
              </>
            ) : (
              'Verify & onboard'
            )}
          </button>
        </div>
      </div>
    </>
  );
}
