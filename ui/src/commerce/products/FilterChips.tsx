import { suiteSummaries } from '../catalog';
import type { SectionFilter } from './catalogueFilters';
import { catalogueSections, sectionTexts, type CatalogueSection } from './catalogueSection';

interface ChipProps {
  label: string;
  count: number;
  active: boolean;
  onSelect(): void;
}

function Chip({ label, count, active, onSelect }: ChipProps) {
  return (
    <button
      type="button"
      className={`chip${active ? ' active' : ''}`}
      aria-pressed={active}
      onClick={onSelect}
    >
      {label} <span className="chip-count">({count})</span>
    </button>
  );
}

interface FilterChipsProps {
  section: SectionFilter;
  suite: string;
  /** Sizes of the matching list: all of it and each section within it. */
  matchingCount: number;
  sectionCounts: Record<CatalogueSection, number>;
  catalogueSize: number;
  onSection(section: SectionFilter): void;
  onSuite(suite: string): void;
}

export function FilterChips(props: FilterChipsProps) {
  const { section, suite, matchingCount, sectionCounts, catalogueSize, onSection, onSuite } = props;
  return (
    <div className="catalog-filters">
      <div className="suite-filter catalog-chip-row" role="group" aria-label="Filter by audience">
        <span className="catalog-chip-label">Filter by audience</span>
        <Chip
          label="All"
          count={matchingCount}
          active={section === 'All'}
          onSelect={() => onSection('All')}
        />
        {catalogueSections.map((key) => (
          <Chip
            key={key}
            label={sectionTexts[key].chip}
            count={sectionCounts[key]}
            active={section === key}
            onSelect={() => onSection(key)}
          />
        ))}
      </div>
      <div className="suite-filter catalog-chip-row" role="group" aria-label="Filter by suite">
        <span className="catalog-chip-label">Filter by suite</span>
        <Chip
          label="All families"
          count={catalogueSize}
          active={suite === 'All'}
          onSelect={() => onSuite('All')}
        />
        {suiteSummaries.map((summary) => (
          <Chip
            key={summary.id}
            label={summary.name}
            count={summary.count}
            active={suite === summary.name}
            onSelect={() => onSuite(summary.name)}
          />
        ))}
      </div>
    </div>
  );
}
