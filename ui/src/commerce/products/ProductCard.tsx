import { useId } from 'react';
import { Link } from 'react-router';
import type { ProductRecord, SuiteSummary } from '../catalog';
import { productHighlights } from '../plans/productHighlights';
import { IconFrame } from './IconFrame';

interface ProductCardProps {
  product: ProductRecord;
  suite: SuiteSummary;
  productBasePath: string;
  embedded: boolean;
}

export function ProductCard({ product, suite, productBasePath, embedded }: ProductCardProps) {
  const nameId = useId();
  const tipId = useId();
  return (
    <Link
      className={`product-card${embedded ? ' compact' : ''}`}
      to={`${productBasePath}/${product.productId}`}
      aria-labelledby={nameId}
      aria-describedby={embedded ? undefined : tipId}
    >
      <IconFrame icon={product.icon} colour={suite.color} size={embedded ? 32 : 40} />
      <span className="product-card-text">
        <span className="product-name" id={nameId}>
          {product.displayName}
        </span>
        <span className="product-tagline">{product.tagline}</span>
      </span>
      {embedded ? null : (
        <span className="product-tooltip" id={tipId} role="tooltip">
          <span className="product-tooltip-title">Why teams choose {product.displayName}</span>
          <ul>
            {productHighlights(product).map((line, index) => (
              <li key={index}>{line}</li>
            ))}
          </ul>
        </span>
      )}
    </Link>
  );
}
