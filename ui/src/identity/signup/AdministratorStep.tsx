import { useId, type ReactNode } from 'react';
import type { StepProps } from './stepProps';
import { adminAddress, cleanLocalPart, stepTwoComplete, type MailboxState } from './wizardState';

interface MailboxOptionProps {
  chosen: boolean;
  title: string;
  onChoose(): void;
  children: ReactNode;
}

function MailboxOption({ chosen, title, onChoose, children }: MailboxOptionProps) {
  return (
    <button
      type="button"
      role="radio"
      aria-checked={chosen}
      className={chosen ? 'plan mailbox-option selected' : 'plan mailbox-option'}
      onClick={onChoose}
    >
      <span className="mailbox-option-title">{title}</span>
      <span className="mailbox-option-text">{children}</span>
      {chosen && (
        <span className="mailbox-option-check" aria-hidden="true">
          ✓
        </span>
      )}
    </button>
  );
}

export function AdministratorStep({ state, update }: StepProps) {
  const ids = { name: useId(), local: useId(), mailbox: useId(), alt: useId() };
  const address = adminAddress(state);
  const choose = (mailbox: MailboxState) => () => update({ mailbox });
  return (
    <>
      <h2 className="auth-title">The first administrator</h2>
      <p className="muted auth-lede">
        This person becomes the root administrator. They can invite more people later.
      </p>
      <div className="col auth-form">
        <div className="field">
          <label htmlFor={ids.name}>Full name</label>
          <input
            id={ids.name}
            className="input"
            value={state.adminName}
            onChange={(event) => update({ adminName: event.target.value })}
            autoComplete="name"
          />
        </div>
        <div className="field">
          <label htmlFor={ids.local}>Work email</label>
          <div className="mailbox-box">
            <input
              id={ids.local}
              className="mailbox-local"
              value={state.localPart}
              onChange={(event) => update({ localPart: cleanLocalPart(event.target.value) })}
              aria-describedby={`${ids.local}-hint`}
              autoCapitalize="none"
              spellCheck={false}
            />
            <span className="mailbox-suffix">@{state.domain}</span>
          </div>
          <div className="hint" id={`${ids.local}-hint`}>
            Email domain is fixed to your organisation. Your address:{' '}
            <strong>{address || `you@${state.domain}`}</strong>
          </div>
        </div>
        <div className="field">
          <span className="label" id={ids.mailbox}>
            Is this mailbox already live?
          </span>
          <div className="mailbox-options" role="radiogroup" aria-labelledby={ids.mailbox}>
            <MailboxOption chosen={state.mailbox === 'active'} title="Active" onChoose={choose('active')}>
              OTP will be sent to <strong>{address || `your @${state.domain} mailbox`}</strong>.
            </MailboxOption>
            <MailboxOption
              chosen={state.mailbox === 'inactive'}
              title="Not active yet"
              onChoose={choose('inactive')}
            >
              For organisations onboarding ZorvMail. We&apos;ll send the OTP to an alternate email.
            </MailboxOption>
          </div>
        </div>
        {state.mailbox === 'inactive' && (
          <div className="field">
            <label htmlFor={ids.alt}>Alternate email for verification</label>
            <input
              id={ids.alt}
              className="input"
              type="email"
              value={state.altEmail}
              onChange={(event) => update({ altEmail: event.target.value.trim() })}
              aria-describedby={`${ids.alt}-hint`}
              autoComplete="email"
            />
            <div className="hint" id={`${ids.alt}-hint`}>
              OTP for tenant verification will be delivered here. Once your ZorvMail mailbox is live, your
              work email becomes the active channel.
            </div>
          </div>
        )}
        <div className="signup-actions">
          <button type="button" className="btn btn-ghost" onClick={() => update({ step: 1 })}>
            ← Back
          </button>
          <button
            type="button"
            className="btn btn-brand"
            disabled={!stepTwoComplete(state)}
            onClick={() => update({ step: 3 })}
          >
            Continue →
          </button>
        </div>
      </div>
    </>
  );
}
