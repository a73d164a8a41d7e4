import type { CSSProperties } from 'react';
import { DEFAULT_SUITE_COLOUR, findProduct, Icon, suiteColour } from '../../../commerce/catalog';

/** A subscription's product icon framed in its suite colour; the logo mark for an unknown product. */
export function ProductIcon({ productId, size = 22 }: { productId: string; size?: number }) {
  return (
    <span
      className="console-product-icon"
      style={{ '--frame-colour': productColour(productId) } as CSSProperties}
    >
      <Icon name={findProduct(productId)?.icon ?? 'logoMark'} size={size} />
    </span>
  );
}

/** The product's display name, else its id. */
export const productName = (productId: string): string => findProduct(productId)?.displayName ?? productId;

/** The colour of the product's suite, else the platform's own. */
export function productColour(productId: string): string {
  const product = findProduct(productId);
  return product ? suiteColour(product.suite) : DEFAULT_SUITE_COLOUR;
}
