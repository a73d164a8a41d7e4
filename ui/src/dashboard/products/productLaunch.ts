import { deployment } from '../../app/deployment';
import type { ProductRecord } from '../../commerce/catalog';

/** Where a subscribed product opens, carrying its subscription code when it has one. */
export function subscriptionLaunchUrl(product: ProductRecord, subscriptionCode: string): string {
  const base = product.launchUrl || `https://${product.shortName}.${deployment.platformDomain}`;
  return subscriptionCode ? `${base}?code=${encodeURIComponent(subscriptionCode)}` : base;
}
