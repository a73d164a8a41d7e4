import type { CSSProperties } from 'react';
import { Link } from 'react-router';
import { Icon, suiteSummaries } from '../../commerce/catalog';
import { SectionHeading } from '../shared/SectionHeading';
import { suiteProductCount } from './suiteProductCount';

export function SuiteFamilies() {
  return (
    <section className="section">
      <div className="container">
        <SectionHeading kicker="Across fifteen families" title="One catalogue, every workload.">
          Business suites, vertical solutions and consumer apps, all behind the same identity.
        </SectionHeading>
        <div className="site-grid-3">
          {suiteSummaries.slice(0, 6).map((suite) => (
            <Link
              key={suite.id}
              to={`/products?suite=${encodeURIComponent(suite.name)}`}
              className="card card-hover suite-family"
              style={{ '--accent': suite.color } as CSSProperties}
            >
              <span className="suite-family-icon">
                <Icon name={suite.categoryIcon} size={36} />
              </span>
              <span className="suite-family-name">{suite.name}</span>
              <span className="suite-family-count">{suiteProductCount(suite)} products</span>
              <span className="suite-family-subtitle">{suite.subtitle}</span>
            </Link>
          ))}
        </div>
        <div className="site-more">
          <Link to="/products" className="btn btn-outline">
            See all 15 suites →
          </Link>
        </div>
      </div>
    </section>
  );
}
