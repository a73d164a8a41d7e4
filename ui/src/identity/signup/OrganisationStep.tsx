import { useId, type ReactNode } from 'react';
import { AvailabilityBadge } from './AvailabilityBadge';
import type { StepProps } from './stepProps';
import { countryOptions, stepOneComplete, type WizardState } from './wizardState';

interface OrganisationStepProps extends StepProps {
  onNameChange(name: string): void;
  onDomainChange(domain: string): void;
}

function nameHint({ nameStatus, nameMessage }: WizardState): ReactNode {
  switch (nameStatus) {
    case 'available':
      return <span className="is-success">✓ Available — proceed to choose your primary domain.</span>;
    case 'taken':
      return <span className="is-danger">✗ {nameMessage}</span>;
    case 'invalid':
      return <span className="is-warn">Name must be at least two characters.</span>;
    case 'checking':
      return 'Checking the registry…';
    case 'idle':
      return 'Your legal name as it should appear on invoices and audit records.';
  }
}

function domainHint({ domain, domainStatus, domainAutoFilled }: WizardState): ReactNode {
  if (domainAutoFilled) {
    return (
      <span className="is-warn">
        This domain already belongs to an existing tenant. Ask its administrator to invite you.
      </span>
    );
  }
  switch (domainStatus) {
    case 'available':
      return <span className="is-success">✓ {domain} is available.</span>;
    case 'taken':
      return <span className="is-danger">✗ {domain} is already registered.</span>;
    case 'invalid':
      return (
        <span className="is-warn">
          Enter a valid domain like <code>acme.com</code>.
        </span>
      );
    case 'checking':
      return 'Checking availability…';
    case 'idle':
      return 'Email and product surfaces will live at this domain.';
  }
}

export function OrganisationStep({ state, update, onNameChange, onDomainChange }: OrganisationStepProps) {
  const ids = { name: useId(), domain: useId(), country: useId() };
  return (
    <>
      <h2 className="auth-title">Tell us about your organisation</h2>
      <p className="muted auth-lede">
        We check the name as you type. If your organisation already has a tenant, contact your administrator
        instead — only one tenant per organisation.
      </p>
      <div className="col auth-form">
        <div className="field">
          <label htmlFor={ids.name}>Organisation name</label>
          <div className="input-with-badge">
            <input
              id={ids.name}
              className="input"
              value={state.orgName}
              onChange={(event) => onNameChange(event.target.value)}
              aria-describedby={`${ids.name}-hint`}
              autoComplete="organization"
            />
            <AvailabilityBadge status={state.nameStatus} />
          </div>
          <div className="hint" id={`${ids.name}-hint`} aria-live="polite">
            {nameHint(state)}
          </div>
        </div>
        <div className="field">
          <label htmlFor={ids.domain}>
            Primary domain
            {state.domainAutoFilled && <span className="auth-autofilled"> · auto-filled from registry</span>}
          </label>
          <div className="input-with-badge">
            <input
              id={ids.domain}
              className="input"
              value={state.domain}
              disabled={state.domainAutoFilled}
              onChange={(event) => onDomainChange(event.target.value)}
              aria-describedby={`${ids.domain}-hint`}
              autoCapitalize="none"
              spellCheck={false}
            />
            <AvailabilityBadge status={state.domainStatus} />
          </div>
          <div className="hint" id={`${ids.domain}-hint`} aria-live="polite">
            {domainHint(state)}
          </div>
        </div>
        <div className="field">
          <label htmlFor={ids.country}>Country / region</label>
          <select
            id={ids.country}
            className="select"
            value={state.country}
            onChange={(event) => update({ country: event.target.value })}
            aria-describedby={`${ids.country}-hint`}
          >
            {countryOptions.map((country) => (
              <option key={country}>{country}</option>
            ))}
          </select>
          <div className="hint" id={`${ids.country}-hint`}>
            Drives data residency, currency and applicable legal frameworks.
          </div>
        </div>
        <div className="signup-notice">
          <strong>Important — what you can change later</strong>
          <p>
            Your <strong>ZeruZO @tag</strong>, organisation name and primary domain are{' '}
            <strong>locked at onboarding</strong>. Only your work email address and phone number can be
            updated from your dashboard after sign-up. Choose carefully.
          </p>
        </div>
        <div className="signup-actions is-end">
          <button
            type="button"
            className="btn btn-brand"
            disabled={!stepOneComplete(state)}
            onClick={() => update({ step: 2 })}
          >
            Continue →
          </button>
        </div>
      </div>
    </>
  );
}
