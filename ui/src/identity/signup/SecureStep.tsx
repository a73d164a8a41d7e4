import { PasswordField } from '../../app/widgets/PasswordField';
import { ConsentBox } from './ConsentBox';
import { evaluatePassword } from './passwordPolicy';
import { PasswordStrength } from './PasswordStrength';
import { PolicyChecklist } from './PolicyChecklist';
import type { SubmittingStepProps } from './stepProps';
import { passwordContext, stepThreeMissing } from './wizardState';

interface SecureStepProps extends SubmittingStepProps {
  onOnboard(): void;
}

export function SecureStep({ state, update, busy, error, onOnboard }: SecureStepProps) {
  const evaluation = evaluatePassword(state.password, passwordContext(state));
  const missing = stepThreeMissing(state);
  const matchHint =
    state.confirmation === '' ? undefined : state.confirmation === state.password ? (
      <span className="is-success">✓ Passwords match.</span>
    ) : (
      <span className="is-danger">✗ Passwords do not match yet.</span>
    );
  return (
    <>
      <h2 className="auth-title">Secure your account</h2>
      <p className="muted auth-lede">
        Eight to thirty characters. You&apos;ll be prompted to add Multi-Factor Authentication on first
        sign-in.
      </p>
      <div className="col auth-form">
        <div className="col">
          <PasswordField
            label="Password"
            value={state.password}
            onChange={(password) => update({ password })}
            testId="signup-password"
          />
          <PasswordStrength password={state.password} score={evaluation.score} />
        </div>
        <PolicyChecklist password={state.password} failed={evaluation.failed} />
        <PasswordField
          label="Confirm password"
          value={state.confirmation}
          onChange={(confirmation) => update({ confirmation })}
          hint={matchHint}
          testId="signup-confirm"
        />
        <ConsentBox
          orgName={state.orgName}
          checked={state.consent}
          onChange={(consent) => update({ consent })}
        />
        {error && (
          <p className="err" role="alert">
            {error}
          </p>
        )}
        {missing.length > 0 && (
          <ul className="signup-missing">
            {missing.map((condition) => (
              <li key={condition}>• {condition}</li>
            ))}
          </ul>
        )}
        <div className="signup-actions">
          <button type="button" className="btn btn-ghost" disabled={busy} onClick={() => update({ step: 2 })}>
            ← Back
          </button>
          <button
            type="button"
            className="btn btn-brand"
            disabled={missing.length > 0 || busy}
            onClick={onOnboard}
          >
            {busy ? (
              <>
                <span className="spinner" aria-hidden="true" />
                Sending code…
              </>
            ) : (
              'Onboard organisation'
            )}
          </button>
        </div>
      </div>
    </>
  );
}
