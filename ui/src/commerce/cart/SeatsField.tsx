import { useState, type InputHTMLAttributes } from 'react';
import { MAX_SEATS, parseSeats } from './seats';

interface SeatsFieldProps extends Omit<InputHTMLAttributes<HTMLInputElement>, 'value' | 'onChange' | 'type'> {
  value: number;
  onChange(seats: number): void;
}

/**
 * A seat count input. It keeps what the user types (an empty field while retyping, say) and reports
 * the count that text stands for; on leaving the field the text settles on that count.
 */
export function SeatsField({ value, onChange, onBlur, ...input }: SeatsFieldProps) {
  const [draft, setDraft] = useState(String(value));
  const shown = parseSeats(draft) === value ? draft : String(value);

  return (
    <input
      className="input"
      type="number"
      min={1}
      max={MAX_SEATS}
      step={1}
      inputMode="numeric"
      {...input}
      value={shown}
      onChange={(event) => {
        setDraft(event.target.value);
        onChange(parseSeats(event.target.value));
      }}
      onBlur={(event) => {
        setDraft(String(value));
        onBlur?.(event);
      }}
    />
  );
}
