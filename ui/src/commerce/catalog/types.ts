/** Who a product is sold to. */
export type Audience = 'b2b' | 'b2c' | 'both';

export interface SuiteProductEntry {
  name: string;
  icon: string;
  /** "Short title — details": every entry carries an em or en dash. */
  description: string;
}

export interface SuiteEntry {
  id: string;
  name: string;
  subtitle: string;
  description: string;
  color: string;
  umbrella: string;
  categoryIcon: string;
  products: readonly SuiteProductEntry[];
}

export interface CatalogueSource {
  meta: { totalProducts: number };
  suites: readonly SuiteEntry[];
}

export interface BundleDefinition {
  productId: string;
  displayName: string;
  tagline: string;
  description: string;
  icon: string;
  launchUrl: string;
  seatPriceMonthly: number;
  defaultTier: string;
  audience: Audience;
}

/** The record every commerce and dashboard page works with, bundles and single products alike. */
export interface ProductRecord {
  productId: string;
  shortName: string;
  displayName: string;
  /** Display name of the owning suite. */
  suite: string;
  tagline: string;
  description: string;
  icon: string;
  audience: Audience;
  /** Plan id pre-selected when the product is first put in the cart. */
  defaultTier: string;
  features: string[];
  highlights: string[];
  launchUrl: string;
  isBundle?: boolean;
  bundledProductIds?: string[];
  bundleSeatPriceMonthly?: number;
}

export interface SuiteSummary {
  id: string;
  name: string;
  subtitle: string;
  description: string;
  color: string;
  umbrella: string;
  categoryIcon: string;
  /** Sellable entries of the suite: the bundle plus the products sold on their own beside it. */
  count: number;
  /** Members of the suite's bundle; only suites sold as a bundle have it. */
  bundledCount?: number;
}

export interface PlatformCoreSummary {
  name: string;
  subtitle: string;
  description: string;
  color: string;
  categoryIcon: string;
  productCount: number;
  products: SuiteProductEntry[];
}
