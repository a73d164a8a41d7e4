import { useEffect, useRef } from 'react';
import { SearchIcon } from './SearchIcon';

interface CatalogueSearchProps {
  /** The search text of the address. */
  value: string;
  /** Whether the address last changed by history or a link rather than by this field. */
  fromHistory: boolean;
  matchingCount: number;
  compact: boolean;
  onType(text: string): void;
  onClear(): void;
}

/**
 * The router applies address changes as transitions, so a field fed from the address would drop
 * keystrokes typed faster than the page re-renders. The field therefore keeps its own text and takes
 * the address's only when the user has moved through history or followed a link.
 */
export function CatalogueSearch({
  value,
  fromHistory,
  matchingCount,
  compact,
  onType,
  onClear,
}: CatalogueSearchProps) {
  const input = useRef<HTMLInputElement>(null);

  useEffect(() => {
    if (fromHistory && input.current) input.current.value = value;
  }, [value, fromHistory]);

  const clear = () => {
    if (input.current) {
      input.current.value = '';
      input.current.focus();
    }
    onClear();
  };

  const field = (
    <input
      ref={input}
      className="input"
      type="search"
      placeholder="Search the catalogue…"
      aria-label="Search the catalogue"
      defaultValue={value}
      onChange={(event) => onType(event.target.value)}
    />
  );
  if (compact) return <div className="catalog-search compact">{field}</div>;
  return (
    <div className="catalog-search">
      <SearchIcon />
      {field}
      {value !== '' ? (
        <button type="button" className="catalog-search-clear" aria-label="Clear search" onClick={clear}>
          ×
        </button>
      ) : null}
      <span className="catalog-search-count" aria-live="polite">
        {matchingCount} matching
      </span>
    </div>
  );
}
