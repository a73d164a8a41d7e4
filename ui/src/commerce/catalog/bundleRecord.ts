import { slugify } from './slugify';
import type { BundleDefinition, ProductRecord, SuiteEntry, SuiteProductEntry } from './types';

export function bundleRecordFrom(
  suite: SuiteEntry,
  definition: BundleDefinition,
  members: readonly SuiteProductEntry[],
): ProductRecord {
  const n = members.length;
  return {
    productId: definition.productId,
    shortName: definition.icon,
    displayName: definition.displayName,
    suite: suite.name,
    tagline: definition.tagline,
    description: definition.description,
    icon: definition.icon,
    audience: definition.audience,
    defaultTier: definition.defaultTier,
    features: [
      `${n} products in one subscription`,
      'Platform Core (19 substrate services) included',
      'Single flat per-seat price across the whole bundle',
      'One subscription code activates every sub-product',
    ],
    highlights: [
      `${n} bundled products`,
      'Flat per-seat pricing',
      `One-click activation at ${definition.launchUrl.replace(/^https:\/\//, '')}`,
    ],
    launchUrl: definition.launchUrl,
    isBundle: true,
    bundledProductIds: members.map((member) => slugify(member.name)),
    bundleSeatPriceMonthly: definition.seatPriceMonthly,
  };
}
