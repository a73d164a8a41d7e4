import { useEffect, useRef, type KeyboardEvent } from 'react';

const LENGTH = 6;

interface CodeInputProps {
  value: string;
  onChange(value: string): void;
}

/** The code after typing `typed` into box `index`: only its first digit counts, gaps close up. */
export function placeDigit(value: string, index: number, typed: string): string {
  const digit = typed.match(/[0-9]/)?.[0] ?? '';
  const boxes = value.padEnd(LENGTH, ' ').split('');
  boxes[index] = digit;
  return boxes.join('').trim().slice(0, LENGTH);
}

/** Six one-character boxes for the one-time code. */
export function CodeInput({ value, onChange }: CodeInputProps) {
  const boxes = useRef<(HTMLInputElement | null)[]>([]);
  const startsEmpty = useRef(value === '');

  useEffect(() => {
    if (startsEmpty.current) boxes.current[0]?.focus();
  }, []);

  const type = (index: number, typed: string) => {
    const next = placeDigit(value, index, typed);
    onChange(next);
    if (/[0-9]/.test(typed) && index < LENGTH - 1) boxes.current[index + 1]?.focus();
  };

  const backspace = (index: number, event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'Backspace' && event.currentTarget.value === '' && index > 0) {
      boxes.current[index - 1]?.focus();
    }
  };

  return (
    <div className="code-input" role="group" aria-label="Verification code">
      {Array.from({ length: LENGTH }, (_, index) => (
        <input
          key={index}
          ref={(box) => {
            boxes.current[index] = box;
          }}
          className="code-box"
          inputMode="numeric"
          autoComplete={index === 0 ? 'one-time-code' : 'off'}
          maxLength={1}
          aria-label={`Digit ${index + 1} of ${LENGTH}`}
          value={(value[index] ?? '').trim()}
          onFocus={(event) => event.currentTarget.select()}
          onChange={(event) => type(index, event.target.value)}
          onKeyDown={(event) => backspace(index, event)}
        />
      ))}
    </div>
  );
}
