import { CodeInput } from './CodeInput';
import type { SubmittingStepProps } from './stepProps';
import { adminAddress, codeComplete } from './wizardState';

interface VerifyStepProps extends SubmittingStepProps {
  onVerify(): void;
  /** Back to the password step; the code and the verification's failure are forgotten. */
  onBack(): void;
}

export function VerifyStep({ state, update, busy, error, onVerify, onBack }: VerifyStepProps) {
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
        {error && (
          <p className="err" role="alert">
            {error}
          </p>
        )}
        <div className="signup-actions">
          <button type="button" className="btn btn-ghost" disabled={busy} onClick={onBack}>
            ← Back
          </button>
          <button
            type="button"
            className="btn btn-brand"
            disabled={!codeComplete(state.code) || busy}
            onClick={onVerify}
          >
            {busy ? (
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
