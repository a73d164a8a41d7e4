import type { CSSProperties } from 'react';
import { taglineFrom, type PlatformCoreSummary, type SuiteProductEntry } from '../catalog';
import { IconFrame } from './IconFrame';

interface PlatformCoreServicesProps {
  core: PlatformCoreSummary;
  /** The services the search finds (`matchingCoreServices`): the browser's counters include them. */
  services: SuiteProductEntry[];
}

/**
 * The foundation's services, listed when the suite filter names the platform core. They are never
 * sold, so they are shown as information: no links, no prices, no cart.
 */
export function PlatformCoreServices({ core, services }: PlatformCoreServicesProps) {
  return (
    <section
      className="catalog-section catalog-core-services"
      style={{ '--section-accent': core.color } as CSSProperties}
      aria-labelledby="core-services-title"
    >
      <header className="catalog-section-head">
        <span className="catalog-section-kicker">
          Included with every subscription · never sold separately
        </span>
        <h2 className="catalog-section-title" id="core-services-title">
          {core.name} services <span className="catalog-section-count">· {services.length}</span>
        </h2>
        <p className="product-muted">
          Every bundle and every product runs on these services. They come with any subscription, so there is
          nothing to add to the cart.
        </p>
      </header>
      {services.length === 0 ? (
        <p className="catalog-empty">No {core.name} services match your search.</p>
      ) : (
        <ul className="product-grid">
          {services.map((service) => (
            <li key={service.icon} className="product-card product-card-static">
              <IconFrame icon={service.icon} colour={core.color} size={40} />
              <span className="product-card-text">
                <span className="product-name">{service.name}</span>
                <span className="product-tagline">{taglineFrom(service.description)}</span>
              </span>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
