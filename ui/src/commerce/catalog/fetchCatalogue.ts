import { sealedGet } from '../../services/api/sealedClient';
import { configurationPath } from '../../services/api/servicePaths';
import { sellableCatalogue } from './catalogue';
import type { ProductRecord } from './types';

function publishedProducts(answer: unknown): ProductRecord[] | undefined {
  if (typeof answer !== 'object' || answer === null || !('products' in answer)) return undefined;
  const { products } = answer;
  // The configuration service publishes finished records; they are shown as they come.
  return Array.isArray(products) && products.length > 0 ? (products as ProductRecord[]) : undefined;
}

/**
 * The list the products browser shows: the configuration service's when it publishes one, else
 * the built-in catalogue. Never fails: any service trouble silently keeps the built-in list.
 */
export async function fetchCatalogue(): Promise<ProductRecord[]> {
  try {
    return publishedProducts(await sealedGet(configurationPath`products`)) ?? sellableCatalogue;
  } catch {
    return sellableCatalogue;
  }
}
