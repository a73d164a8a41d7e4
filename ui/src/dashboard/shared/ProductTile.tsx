import type { CSSProperties } from 'react';
import { Icon, suiteColour, type ProductRecord } from '../../commerce/catalog';

/** A product's icon on a tile framed in its suite colour. */
export function ProductTile({ product, size }: { product: ProductRecord; size: number }) {
  const style = { '--tile-colour': suiteColour(product.suite), '--tile-size': `${size}px` } as CSSProperties;
  return (
    <span className="dash-tile" style={style} aria-hidden="true">
      <Icon name={product.icon} size={Math.round(size * 0.62)} />
    </span>
  );
}
