import type { CSSProperties } from 'react';
import { Icon, type SuiteSummary } from '../catalog';
import { BundleCard } from './BundleCard';
import type { SuiteGroupEntries } from './catalogueFilters';
import { ProductCard } from './ProductCard';

interface SuiteGroupProps {
  group: SuiteGroupEntries;
  suite: SuiteSummary;
  alt: boolean;
  productBasePath: string;
  embedded: boolean;
}

export function SuiteGroup({ group, suite, alt, productBasePath, embedded }: SuiteGroupProps) {
  const inBundle = suite.bundledCount !== undefined;
  const classes = embedded ? 'suite-group compact' : `suite-group suite-section${alt ? ' alt' : ''}`;
  return (
    <section
      className={classes}
      aria-label={suite.name}
      style={{ '--suite-colour': suite.color } as CSSProperties}
    >
      <header className="suite-head">
        <Icon name={suite.categoryIcon} size={embedded ? 36 : 48} />
        <div className="suite-head-text">
          <h3 className="suite-name">{suite.name}</h3>
          <p className="suite-subtitle">{suite.subtitle}</p>
          {embedded ? null : <p className="suite-desc">{suite.description}</p>}
        </div>
        <span className="suite-count">
          <span className="badge-num">{inBundle ? suite.bundledCount : group.size}</span>
          <span className="badge-lbl">{inBundle ? 'In bundle' : 'Products'}</span>
        </span>
      </header>
      {group.bundle ? (
        <BundleCard
          bundle={group.bundle}
          suite={suite}
          productBasePath={productBasePath}
          embedded={embedded}
        />
      ) : null}
      {group.others.length > 0 ? (
        <>
          {group.bundle ? (
            <p className="suite-standalone">Also available standalone · own ZorvSSO · sold individually</p>
          ) : null}
          <div className="product-grid">
            {group.others.map((product) => (
              <ProductCard
                key={product.productId}
                product={product}
                suite={suite}
                productBasePath={productBasePath}
                embedded={embedded}
              />
            ))}
          </div>
        </>
      ) : null}
    </section>
  );
}
