import { generatePassword } from './generatePassword';
import { GENERATED_PASSWORD_LENGTH } from './rowStatus';

interface PasswordCellProps {
  value: string;
  onChange(password: string): void;
  disabled: boolean;
  /** The dice button's tooltip. */
  title: string;
  /** Names the row for assistive technology, such as "admin 2". */
  rowLabel: string;
}

/** A visible password field: generated passwords are meant to be read and shared. */
export function PasswordCell({ value, onChange, disabled, title, rowLabel }: PasswordCellProps) {
  return (
    <div className="team-password">
      <input
        className="input dash-mono"
        aria-label={`Password for ${rowLabel}`}
        placeholder="🎲 to generate"
        autoComplete="off"
        spellCheck={false}
        value={value}
        disabled={disabled}
        onChange={(event) => onChange(event.target.value)}
      />
      <button
        type="button"
        className="btn btn-ghost btn-sm"
        title={title}
        aria-label={title}
        disabled={disabled}
        onClick={() => onChange(generatePassword(GENERATED_PASSWORD_LENGTH))}
      >
        🎲
      </button>
    </div>
  );
}
