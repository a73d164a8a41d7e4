import { Link } from 'react-router';

export function ProductNotFound({ productId, basePath }: { productId: string; basePath: string }) {
  return (
    <div className="card product-missing">
      <h1>Product not found</h1>
      <p className="product-muted">
        The product <code>{productId}</code> isn&apos;t in the catalogue.
      </p>
      <Link className="btn btn-outline" to={basePath}>
        ← Back to catalogue
      </Link>
    </div>
  );
}
