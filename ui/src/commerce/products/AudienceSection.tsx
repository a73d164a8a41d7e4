import type { CSSProperties } from 'react';
import { findSuite, type ProductRecord } from '../catalog';
import { groupBySuite } from './catalogueFilters';
import { SuiteGroup } from './SuiteGroup';

interface AudienceSectionProps {
  title: string;
  kicker: string;
  accent: string;
  entries: readonly ProductRecord[];
  productBasePath: string;
  embedded: boolean;
}

export function AudienceSection({
  title,
  kicker,
  accent,
  entries,
  productBasePath,
  embedded,
}: AudienceSectionProps) {
  // Entries of a suite without a summary still count in the heading but get no group.
  const groups = groupBySuite(entries).flatMap((group) => {
    const suite = findSuite(group.suite);
    return suite ? [{ group, suite }] : [];
  });
  return (
    <section className="catalog-section" style={{ '--section-accent': accent } as CSSProperties}>
      <header className="catalog-section-head">
        <span className="catalog-section-kicker">{kicker}</span>
        <h2 className="catalog-section-title">
          {title} <span className="catalog-section-count">· {entries.length}</span>
        </h2>
      </header>
      {groups.map(({ group, suite }, index) => (
        <SuiteGroup
          key={group.suite}
          group={group}
          suite={suite}
          alt={index % 2 === 1}
          productBasePath={productBasePath}
          embedded={embedded}
        />
      ))}
    </section>
  );
}
