import { Link } from 'react-router';
import type { ProductRecord } from '../catalog';

export function Breadcrumb({ product, basePath }: { product: ProductRecord; basePath: string }) {
  return (
    <nav className="product-breadcrumb" aria-label="Breadcrumb">
      <Link to={basePath}>All products</Link>
      <span aria-hidden="true">›</span>
      <Link to={`${basePath}?suite=${encodeURIComponent(product.suite)}`}>{product.suite}</Link>
      <span aria-hidden="true">›</span>
      <span aria-current="page">{product.displayName}</span>
    </nav>
  );
}
