import { SearchIcon } from './SearchIcon';

interface CatalogueSearchProps {
  value: string;
  matchingCount: number;
  compact: boolean;
  onType(text: string): void;
  onClear(): void;
}

export function CatalogueSearch({ value, matchingCount, compact, onType, onClear }: CatalogueSearchProps) {
  const input = (
    <input
      className="input"
      type="search"
      placeholder="Search the catalogue…"
      aria-label="Search the catalogue"
      value={value}
      onChange={(event) => onType(event.target.value)}
    />
  );
  if (compact) return <div className="catalog-search compact">{input}</div>;
  return (
    <div className="catalog-search">
      <SearchIcon />
      {input}
      {value !== '' ? (
        <button type="button" className="catalog-search-clear" aria-label="Clear search" onClick={onClear}>
          ×
        </button>
      ) : null}
      <span className="catalog-search-count" aria-live="polite">
        {matchingCount} matching
      </span>
    </div>
  );
}
