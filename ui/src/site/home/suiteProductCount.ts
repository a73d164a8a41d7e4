import type { SuiteSummary } from '../../commerce/catalog';

/**
 * How many products a suite holds: a bundle counts as its members, plus whatever the suite also sells
 * on its own beside the bundle ("1 products" would undersell a twelve-product bundle).
 */
export function suiteProductCount(summary: SuiteSummary): number {
  return summary.bundledCount === undefined ? summary.count : summary.bundledCount + summary.count - 1;
}
