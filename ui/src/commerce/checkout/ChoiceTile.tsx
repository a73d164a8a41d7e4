import type { ReactNode } from 'react';

interface ChoiceTileProps {
  name: string;
  value: string;
  checked: boolean;
  onSelect: () => void;
  children: ReactNode;
}

/** One option of a choice group: a radio button drawn as a tile. */
export function ChoiceTile({ name, value, checked, onSelect, children }: ChoiceTileProps) {
  return (
    <label className={`checkout-choice${checked ? ' selected' : ''}`}>
      <input type="radio" name={name} value={value} checked={checked} onChange={onSelect} />
      <span className="checkout-choice-body">{children}</span>
    </label>
  );
}
