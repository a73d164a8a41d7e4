import { useId, useState, type ReactNode } from 'react';

interface PasswordFieldProps {
  label?: string;
  value: string;
  onChange(value: string): void;
  hint?: ReactNode;
  autoComplete?: string;
  required?: boolean;
  placeholder?: string;
  testId?: string;
}

const eyeIcon = {
  width: 20,
  height: 20,
  viewBox: '0 0 24 24',
  fill: 'none',
  stroke: 'currentColor',
  strokeWidth: 2,
  strokeLinecap: 'round',
  strokeLinejoin: 'round',
  'aria-hidden': true,
} as const;

/** A labelled password input with a show/hide button that never takes focus or submits. */
export function PasswordField({
  label,
  value,
  onChange,
  hint,
  autoComplete = 'new-password',
  required = false,
  placeholder,
  testId,
}: PasswordFieldProps) {
  const [shown, setShown] = useState(false);
  const inputId = useId();
  const hintId = useId();
  return (
    <div className="field">
      {label && <label htmlFor={inputId}>{label}</label>}
      <div className="password-box">
        <input
          id={inputId}
          className="input password-input"
          type={shown ? 'text' : 'password'}
          value={value}
          onChange={(event) => onChange(event.target.value)}
          autoComplete={autoComplete}
          required={required}
          placeholder={placeholder}
          aria-describedby={hint ? hintId : undefined}
          data-testid={testId}
        />
        <button
          type="button"
          className="password-eye"
          tabIndex={-1}
          aria-label={shown ? 'Hide password' : 'Show password'}
          aria-pressed={shown}
          data-testid={testId ? `${testId}-eye` : 'password-eye'}
          onClick={() => setShown((current) => !current)}
        >
          {shown ? (
            <svg {...eyeIcon}>
              <path d="M17.9 17.9A10.4 10.4 0 0 1 12 20C5 20 1 12 1 12a18.5 18.5 0 0 1 5.1-5.9M9.9 4.2A9.6 9.6 0 0 1 12 4c7 0 11 8 11 8a18.6 18.6 0 0 1-2.2 3.2M14.1 14.1a3 3 0 1 1-4.2-4.2M1 1l22 22" />
            </svg>
          ) : (
            <svg {...eyeIcon}>
              <path d="M1 12s4-8 11-8 11 8 11 8-4 8-11 8S1 12 1 12z" />
              <circle cx="12" cy="12" r="3" />
            </svg>
          )}
        </button>
      </div>
      {hint && (
        <div className="hint" id={hintId}>
          {hint}
        </div>
      )}
    </div>
  );
}
