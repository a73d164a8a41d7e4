import { platformCore, useCatalogue } from '../catalog';
import { AudienceSection } from './AudienceSection';
import { CatalogueHeading } from './CatalogueHeading';
import { CatalogueSearch } from './CatalogueSearch';
import { matchingCoreServices, matchingEntries, splitBySection } from './catalogueFilters';
import { catalogueSections, sectionTexts } from './catalogueSection';
import { FilterChips } from './FilterChips';
import { PlatformCoreBanner } from './PlatformCoreBanner';
import { PlatformCoreServices } from './PlatformCoreServices';
import { useCatalogueFilters } from './useCatalogueFilters';
import './products.css';

interface ProductsBrowserProps {
  productBasePath?: string;
  embedded?: boolean;
}

export default function ProductsBrowser({
  productBasePath = '/products',
  embedded = false,
}: ProductsBrowserProps) {
  const catalogue = useCatalogue();
  const { filters, update, ownWrite } = useCatalogueFilters();

  const matching = matchingEntries(catalogue, filters);
  const sections = splitBySection(matching);
  const bundles = catalogue.filter((product) => product.isBundle).length;
  // The platform core is never sold, so its footer link lists the services it includes instead.
  const core = platformCore !== undefined && filters.suite === platformCore.name ? platformCore : undefined;
  const coreServices = core ? matchingCoreServices(core, filters.q) : [];
  // The counters count what the list shows, the core's services included.
  const shownCount = matching.length + coreServices.length;

  return (
    <div className={embedded ? 'catalog compact' : 'catalog section-tight'}>
      <div className={embedded ? undefined : 'container'}>
        <CatalogueHeading
          bundles={bundles}
          singles={catalogue.length - bundles}
          coreServices={platformCore?.productCount ?? 19}
          embedded={embedded}
        />
        <CatalogueSearch
          value={filters.q ?? ''}
          fromHistory={!ownWrite}
          matchingCount={shownCount}
          compact={embedded}
          onType={(q) => update({ q })}
          onClear={() => update({ q: null })}
        />
        <FilterChips
          section={filters.section}
          suite={filters.suite}
          matchingCount={shownCount}
          sectionCounts={{
            b2b: sections.b2b.length,
            b2c: sections.b2c.length,
            vertical: sections.vertical.length,
          }}
          catalogueSize={catalogue.length}
          onSection={(section) => update({ section })}
          onSuite={(suite) => update({ suite })}
        />
        {core ? <PlatformCoreServices core={core} services={coreServices} /> : null}
        {matching.length === 0 && !core ? (
          <p className="catalog-empty">No products match your filters.</p>
        ) : null}
        {catalogueSections.map((key) =>
          sections[key].length > 0 ? (
            <AudienceSection
              key={key}
              title={sectionTexts[key].title}
              kicker={sectionTexts[key].kicker}
              accent={sectionTexts[key].accent}
              entries={sections[key]}
              productBasePath={productBasePath}
              embedded={embedded}
            />
          ) : null,
        )}
        {platformCore ? <PlatformCoreBanner core={platformCore} compact={embedded} /> : null}
      </div>
    </div>
  );
}
