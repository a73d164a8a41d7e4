import { useId, type InputHTMLAttributes, type ReactNode } from 'react';

interface TextFieldProps extends Omit<InputHTMLAttributes<HTMLInputElement>, 'onChange' | 'value'> {
  label: ReactNode;
  value: string;
  onChange: (value: string) => void;
  hint?: ReactNode;
  error?: ReactNode;
  /** Drawn inside the field, at its right end. */
  adornment?: ReactNode;
  inputClassName?: string;
}

/** A labelled text input of the checkout's forms, with an optional hint or error under it. */
export function TextField({
  label,
  value,
  onChange,
  hint,
  error,
  adornment,
  inputClassName = '',
  className = '',
  ...input
}: TextFieldProps) {
  const id = useId();
  const noteId = `${id}-note`;
  const note = error || hint;
  return (
    <div className={`field ${className}`.trim()}>
      <label htmlFor={id}>{label}</label>
      <div className={adornment ? 'checkout-adorned' : undefined}>
        <input
          id={id}
          className={`input ${inputClassName}`.trim()}
          value={value}
          onChange={(event) => onChange(event.target.value)}
          aria-invalid={error ? true : undefined}
          aria-describedby={note ? noteId : undefined}
          {...input}
        />
        {adornment}
      </div>
      {note ? (
        <span id={noteId} className={error ? 'err' : 'hint'}>
          {note}
        </span>
      ) : null}
    </div>
  );
}
