import { suiteColour, type ProductRecord } from '../catalog';
import { IconFrame } from './IconFrame';

export function ProductIconFrame({ product, size }: { product: ProductRecord; size?: number }) {
  return <IconFrame icon={product.icon} colour={suiteColour(product.suite)} size={size} />;
}
