import type { CSSProperties } from 'react';
import { Link } from 'react-router';
import { catalogueSource, findSuite, Icon } from '../../commerce/catalog';
import { SectionHeading } from '../shared/SectionHeading';
import { featuredProducts } from './featuredProducts';

const defaultAccent = '#1E40AF';

export function FeaturedProducts() {
  return (
    <section className="section section-soft">
      <div className="container">
        <SectionHeading kicker="The suite" title="Start with what matters today.">
          The products most organisations switch on first, each ready in minutes.
        </SectionHeading>
        <div className="featured-grid">
          {featuredProducts().map(({ product, href }) => (
            <Link
              key={product.productId}
              to={href}
              className="card card-hover featured-card"
              style={{ '--accent': findSuite(product.suite)?.color ?? defaultAccent } as CSSProperties}
            >
              <Icon name={product.icon} size={56} />
              <span className="featured-name">{product.displayName}</span>
              <span className="featured-tagline">{product.tagline}</span>
              <span className="featured-suite">{product.suite}</span>
            </Link>
          ))}
        </div>
        <div className="site-more">
          <Link to="/products" className="btn btn-outline">
            Browse all {catalogueSource.meta.totalProducts} products →
          </Link>
        </div>
      </div>
    </section>
  );
}
