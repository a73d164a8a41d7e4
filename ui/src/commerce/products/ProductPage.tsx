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
  const { pathname, key } = useLocation();
  const basePath = catalogueBasePath(pathname);
  const product = findProduct(productId);

  // A product opened from another page starts at its top, not where that page was scrolled to.
  // The page the document opened with stays where the browser put it: at the top, where a reload
  // left it, or where the visitor scrolled its rendered markup before the script took it over.
  const openedByNavigation = key !== 'default';
  useEffect(() => {
    if (openedByNavigation) window.scrollTo(0, 0);
  }, [productId, openedByNavigation]);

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
