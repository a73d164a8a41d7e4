import { allProducts, sellableCatalogue, suiteSummaries } from './catalogue';
import type { ProductRecord, SuiteSummary } from './types';

/** The platform core's own colour, also used for any suite without a summary. */
export const DEFAULT_SUITE_COLOUR = '#1E40AF';

/** A product of the built-in sellable catalogue; the service's list is never consulted. */
export function findProduct(productId: string): ProductRecord | undefined {
  return sellableCatalogue.find((product) => product.productId === productId);
}

export function findSuite(suiteName: string): SuiteSummary | undefined {
  return suiteSummaries.find((summary) => summary.name === suiteName);
}

export function suiteColour(suiteName: string): string {
  return findSuite(suiteName)?.color ?? DEFAULT_SUITE_COLOUR;
}

/** The products inside a bundle, in bundle order; empty for anything that is not a bundle. */
export function bundleMembers(productId: string): ProductRecord[] {
  const bundle = findProduct(productId);
  if (!bundle?.isBundle) return [];
  return (bundle.bundledProductIds ?? []).flatMap((memberId) => {
    const member = allProducts.find((product) => product.productId === memberId);
    return member ? [member] : [];
  });
}
