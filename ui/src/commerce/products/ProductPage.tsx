import { useEffect } from 'react';
import { useLocation, useParams } from 'react-router';
import { findProduct, type ProductRecord } from '../catalog';
import { BundlePage } from './BundlePage';
import { catalogueBasePath } from './catalogPath';
import { ProductNotFound } from './ProductNotFound';
import { SingleProductPage } from './SingleProductPage';
import { useProductChoice } from './useProductChoice';
import './products.css';

function ProductPurchase({ product, basePath }: { product: ProductRecord; basePath: string }) {
  const choice = useProductChoice(product);
  return product.isBundle ? (
    <BundlePage bundle={product} basePath={basePath} choice={choice} />
  ) : (
    <SingleProductPage product={product} basePath={basePath} choice={choice} />
  );
}

export default function ProductPage() {
  const { productId = '' } = useParams();
  const { pathname } = useLocation();
  const basePath = catalogueBasePath(pathname);
  const product = findProduct(productId);

  // A product opens at its top, not where the list it came from was scrolled to.
  useEffect(() => {
    window.scrollTo(0, 0);
  }, [productId]);

  if (!product) {
    return (
      <div className="section-tight">
        <div className="container">
          <ProductNotFound productId={productId} basePath={basePath} />
        </div>
      </div>
    );
  }
  // Keyed by product so that plan and seats start afresh from the cart for each product opened.
  return <ProductPurchase key={product.productId} product={product} basePath={basePath} />;
}
