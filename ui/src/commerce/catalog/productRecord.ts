import { highlightsFrom, taglineFrom } from './descriptionText';
import { launchUrlFor } from './launchUrl';
import { slugify } from './slugify';
import { audienceFor, defaultTierFor } from './suiteRules';
import type { ProductRecord, SuiteEntry, SuiteProductEntry } from './types';

/** What every product inherits from the platform core, whatever its suite. */
const platformFeatures = [
  'Row-Level Security on every record',
  'Tamper-proof audit log',
  'Policy Decision Point (ZorvAccess) gated',
  'OpenTelemetry observable',
];

export function productRecordFrom(suite: SuiteEntry, entry: SuiteProductEntry): ProductRecord {
  return {
    productId: slugify(entry.name),
    shortName: entry.icon,
    displayName: entry.name,
    suite: suite.name,
    tagline: taglineFrom(entry.description),
    description: entry.description,
    icon: entry.icon,
    audience: audienceFor(suite.id),
    defaultTier: defaultTierFor(suite.id),
    features: [...platformFeatures],
    highlights: highlightsFrom(entry.description),
    launchUrl: launchUrlFor(entry.icon),
  };
}
