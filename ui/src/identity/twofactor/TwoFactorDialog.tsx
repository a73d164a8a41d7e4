import { useEffect, useId, useReducer, type Dispatch } from 'react';
import { ModalDialog } from '../../app/widgets/ModalDialog';
import { useMfaDisable, useMfaSetup, useMfaVerify } from './api/mfaQueries';
import {
  activation,
  initialTwoFactorState,
  isSixDigits,
  twoFactorReducer,
  type TwoFactorEvent,
  type TwoFactorState,
} from './twoFactorMachine';
import './twofactor.css';

export const DISABLE_CONFIRMATION = 'Disable two-factor authentication? Your account will be less secure.';

interface TwoFactorDialogProps {
  open: boolean;
  partyId: string;
  onClose(): void;
  /** Called after the factor was switched on or off. */
  onChange(): void;
}

function AlreadyOn({ state, onDisable }: { state: TwoFactorState; onDisable(): void }) {
  return (
    <div>
      <div className="tf-on-box">
        <strong>Two-factor is already on.</strong> Account <code>{state.setup?.accountLabel}</code> is
        protected by a 6-digit code on every sign-in.
      </div>
      <p className="tf-lost">
        Lost your phone? <strong>Disable</strong> below; we'll start the enrolment over with a fresh QR. For
        security, you'll need to re-scan in your authenticator app — old codes won't work.
      </p>
      <button
        type="button"
        className="btn btn-outline btn-sm tf-disable"
        disabled={state.busy}
        onClick={onDisable}
      >
        {state.busy ? 'Disabling…' : 'Disable two-factor'}
      </button>
      {state.error && (
        <p className="tf-error" role="alert">
          {state.error}
        </p>
      )}
    </div>
  );
}

function Enrolled() {
  return (
    <div className="tf-enrolled">
      <div className="tf-tick" aria-hidden="true">
        ✓
      </div>
      <h3>Two-factor is ON</h3>
      <p>From your next sign-in we'll ask for the 6-digit code your authenticator app generates.</p>
    </div>
  );
}

function Enrol({
  state,
  dispatch,
  onActivate,
}: {
  state: TwoFactorState;
  dispatch: Dispatch<TwoFactorEvent>;
  onActivate(): void;
}) {
  const codeId = useId();
  const { setup } = state;
  return (
    <div>
      <ol className="tf-steps">
        <li>
          Open <strong>ZorvAuthenticator</strong>, 1Password, Authy, or Google Authenticator.
        </li>
        <li>
          Scan the QR below <em>or</em> type the secret manually.
        </li>
        <li>Enter the 6-digit code your app generates.</li>
      </ol>
      <div className="tf-grid">
        <div className="tf-qr">
          {setup?.qrImageUri ? (
            <img src={setup.qrImageUri} alt="Scan with authenticator app" width={216} height={216} />
          ) : (
            <span className="tf-qr-missing">QR unavailable — use the secret on the right.</span>
          )}
        </div>
        <div>
          <div className="tf-label">Manual secret</div>
          <div className="tf-secret">{setup?.secret}</div>
          <label className="tf-code-label" htmlFor={codeId}>
            6-digit code from your authenticator app
          </label>
          <input
            id={codeId}
            className="input tf-code"
            inputMode="numeric"
            pattern="\d{6}"
            maxLength={6}
            autoComplete="one-time-code"
            autoFocus
            placeholder="000000"
            disabled={state.phase === 'verifying'}
            value={state.code}
            onChange={(event) => dispatch({ type: 'code-typed', text: event.target.value })}
            onKeyDown={(event) => {
              if (event.key !== 'Enter') return;
              event.preventDefault();
              onActivate();
            }}
          />
          {state.error && (
            <p className="tf-error" role="alert">
              {state.error}
            </p>
          )}
        </div>
      </div>
    </div>
  );
}

/** One opening of the dialog: it starts at "loading" and asks for a setup as it mounts. */
function TwoFactorFlow({ partyId, onClose, onChange }: Omit<TwoFactorDialogProps, 'open'>) {
  const [state, dispatch] = useReducer(twoFactorReducer, initialTwoFactorState);
  const setup = useMfaSetup();
  const verify = useMfaVerify();
  const disable = useMfaDisable();
  const requestSetup = setup.mutate;

  useEffect(() => {
    requestSetup(partyId, { onSuccess: (answer) => dispatch({ type: 'setup-answered', answer }) });
  }, [partyId, requestSetup]);

  const activate = () => {
    const next = activation(state);
    dispatch({ type: 'activate' });
    if (next !== 'verify' || !state.setup?.secret) return;
    verify.mutate(
      { partyId, secret: state.setup.secret, code: state.code },
      {
        onSuccess: (outcome) => {
          dispatch({ type: 'verified', outcome });
          if (outcome.ok && !outcome.error) onChange();
        },
      },
    );
  };

  const disableFactor = () => {
    if (!window.confirm(DISABLE_CONFIRMATION)) return;
    dispatch({ type: 'disable-started' });
    disable.mutate(partyId, {
      onSuccess: (outcome) => {
        dispatch({ type: 'disabled', outcome });
        if (outcome.error) return;
        onChange();
        requestSetup(partyId, { onSuccess: (answer) => dispatch({ type: 'fresh-setup', answer }) });
      },
    });
  };

  const enrolling = state.phase === 'enrol-show' || state.phase === 'verifying';
  const footer = enrolling ? (
    <>
      <button type="button" className="btn btn-ghost btn-sm" onClick={onClose}>
        Cancel
      </button>
      <button
        type="button"
        className="btn btn-primary btn-sm"
        disabled={state.phase === 'verifying' || !isSixDigits(state.code)}
        onClick={activate}
      >
        {state.phase === 'verifying' ? 'Verifying…' : 'Activate two-factor'}
      </button>
    </>
  ) : (
    <button type="button" className="btn btn-primary btn-sm" onClick={onClose}>
      Done
    </button>
  );

  return (
    <ModalDialog
      open
      onClose={onClose}
      title="Set up two-factor authentication"
      maxWidth={620}
      footer={footer}
    >
      {state.phase === 'loading' && <p className="tf-loading">Generating your authenticator secret…</p>}
      {state.phase === 'error' && (
        <p className="tf-failed" role="alert">
          {state.error}
        </p>
      )}
      {state.phase === 'already-on' && <AlreadyOn state={state} onDisable={disableFactor} />}
      {state.phase === 'enrolled' && <Enrolled />}
      {enrolling && <Enrol state={state} dispatch={dispatch} onActivate={activate} />}
    </ModalDialog>
  );
}

/** Enrols, shows or switches off the second sign-in factor; every opening starts afresh. */
export function TwoFactorDialog({ open, partyId, onClose, onChange }: TwoFactorDialogProps) {
  if (!open) return null;
  return <TwoFactorFlow key={partyId} partyId={partyId} onClose={onClose} onChange={onChange} />;
}
