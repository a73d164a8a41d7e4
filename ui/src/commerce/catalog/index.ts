export type {
  Audience,
  BundleDefinition,
  CatalogueSource,
  PlatformCoreSummary,
  ProductRecord,
  SuiteEntry,
  SuiteProductEntry,
  SuiteSummary,
} from './types';
export { catalogueSource } from './catalogueSource';
export { bundleDefinitions, bundleExclusions } from './bundleDefinitions';
export { bundlePageContent, defaultTrustPills, sharedTrustPills } from './bundlePageContent';
export type { BundleKpi, BundlePageContent } from './bundlePageContent';
export { curatedPersonaFeatures } from './curatedPersonaFeatures';
export type { CuratedFeature, CuratedPersonaKey } from './curatedPersonaFeatures';
export { launchAddresses } from './launchAddresses';
export { slugify } from './slugify';
export { audienceFor, defaultTierFor } from './suiteRules';
export { launchUrlFor } from './launchUrl';
export { highlightsFrom, taglineFrom } from './descriptionText';
export { allProducts, platformCore, sellableCatalogue, suiteSummaries, totalProducts } from './catalogue';
export { bundleMembers, DEFAULT_SUITE_COLOUR, findProduct, findSuite, suiteColour } from './lookups';
export { fetchCatalogue } from './fetchCatalogue';
export { catalogueQueryOptions, useCatalogue } from './catalogueQuery';
export { Icon, type IconProps } from './Icon';
