import { bundleRecordFrom } from './bundleRecord';
import { productRecordFrom } from './productRecord';
import type {
  BundleDefinition,
  CatalogueSource,
  PlatformCoreSummary,
  ProductRecord,
  SuiteEntry,
  SuiteProductEntry,
  SuiteSummary,
} from './types';

export const PLATFORM_CORE_ID = 'platform-core';

/** The catalogue data the derived lists are computed from. */
export interface CatalogueInput {
  source: CatalogueSource;
  bundleDefinitions: Readonly<Record<string, BundleDefinition>>;
  bundleExclusions: Readonly<Record<string, ReadonlySet<string>>>;
}

interface SuiteSplit {
  definition?: BundleDefinition;
  /** Entries inside the bundle; empty for a suite without one. */
  members: SuiteProductEntry[];
  /** Entries sold on their own. */
  standalone: SuiteProductEntry[];
}

function splitSuite(input: CatalogueInput, suite: SuiteEntry): SuiteSplit {
  const definition = Object.hasOwn(input.bundleDefinitions, suite.id)
    ? input.bundleDefinitions[suite.id]
    : undefined;
  if (!definition) return { members: [], standalone: [...suite.products] };
  const excluded = Object.hasOwn(input.bundleExclusions, suite.id)
    ? input.bundleExclusions[suite.id]
    : new Set<string>();
  return {
    definition,
    members: suite.products.filter((entry) => !excluded.has(entry.name)),
    standalone: suite.products.filter((entry) => excluded.has(entry.name)),
  };
}

const isSold = (suite: SuiteEntry) => suite.id !== PLATFORM_CORE_ID;

/** Everything a cart can hold: the bundles in suite order, then the products sold on their own. */
export function buildSellableCatalogue(input: CatalogueInput): ProductRecord[] {
  const bundles: ProductRecord[] = [];
  const singles: ProductRecord[] = [];
  for (const suite of input.source.suites) {
    const { definition, members, standalone } = splitSuite(input, suite);
    if (definition) bundles.push(bundleRecordFrom(suite, definition, members));
    if (isSold(suite)) singles.push(...standalone.map((entry) => productRecordFrom(suite, entry)));
  }
  return [...bundles, ...singles];
}

/** Every product entry of every suite, platform core included, in table order. */
export function buildAllProducts(input: CatalogueInput): ProductRecord[] {
  return input.source.suites.flatMap((suite) =>
    suite.products.map((entry) => productRecordFrom(suite, entry)),
  );
}

export function buildSuiteSummaries(input: CatalogueInput): SuiteSummary[] {
  return input.source.suites.filter(isSold).map((suite) => {
    const { definition, members, standalone } = splitSuite(input, suite);
    const summary: SuiteSummary = {
      id: suite.id,
      name: suite.name,
      subtitle: suite.subtitle,
      description: suite.description,
      color: suite.color,
      umbrella: suite.umbrella,
      categoryIcon: suite.categoryIcon,
      count: definition ? 1 + standalone.length : suite.products.length,
    };
    if (definition) summary.bundledCount = members.length;
    return summary;
  });
}

export function buildPlatformCore(input: CatalogueInput): PlatformCoreSummary | undefined {
  const suite = input.source.suites.find((entry) => entry.id === PLATFORM_CORE_ID);
  if (!suite) return undefined;
  return {
    name: suite.name,
    subtitle: suite.subtitle,
    description: suite.description,
    color: suite.color,
    categoryIcon: suite.categoryIcon,
    productCount: suite.products.length,
    products: suite.products.map(({ name, icon, description }) => ({ name, icon, description })),
  };
}
