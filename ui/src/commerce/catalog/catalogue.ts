import { bundleDefinitions, bundleExclusions } from './bundleDefinitions';
import {
  buildAllProducts,
  buildPlatformCore,
  buildSellableCatalogue,
  buildSuiteSummaries,
  type CatalogueInput,
} from './buildCatalogue';
import { catalogueSource } from './catalogueSource';

const builtIn: CatalogueInput = { source: catalogueSource, bundleDefinitions, bundleExclusions };

/** The products a cart can hold, built once from the built-in data. */
export const sellableCatalogue = buildSellableCatalogue(builtIn);
/** Every product entry, platform core included; only bundle members are resolved against it. */
export const allProducts = buildAllProducts(builtIn);
export const suiteSummaries = buildSuiteSummaries(builtIn);
export const platformCore = buildPlatformCore(builtIn);
export const totalProducts = catalogueSource.meta.totalProducts;
