import { allProducts, findProduct, sellableCatalogue, type ProductRecord } from '../../commerce/catalog';

/** Icon keys of the products the home page puts forward, in order. */
export const featuredKeys = ['zeruZO', 'zorvMail', 'zorvConnect', 'zorvVault', 'zorvShield', 'zorvObserve'];

export interface FeaturedProduct {
  product: ProductRecord;
  href: string;
}

/**
 * The record drawn with each key: a sellable one first, else the platform service of that name,
 * which is never sold and so has no product page; it opens the platform core's list of services,
 * searched for its name. Keys that draw no product at all are left out.
 */
export function featuredProducts(keys: readonly string[] = featuredKeys): FeaturedProduct[] {
  return keys.flatMap((key) => {
    const product =
      sellableCatalogue.find((record) => record.icon === key) ??
      allProducts.find((record) => record.icon === key);
    return product ? [{ product, href: featuredHref(product) }] : [];
  });
}

function featuredHref(product: ProductRecord): string {
  if (findProduct(product.productId)) return `/products/${product.productId}`;
  const filters = new URLSearchParams({ suite: product.suite, q: product.displayName });
  return `/products?${filters.toString()}`;
}
