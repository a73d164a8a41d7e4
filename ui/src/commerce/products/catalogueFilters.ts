import type { PlatformCoreSummary, ProductRecord, SuiteProductEntry } from '../catalog';
import { catalogueSection, catalogueSections, type CatalogueSection } from './catalogueSection';

export type SectionFilter = 'All' | CatalogueSection;

export interface CatalogueFilters {
  /** A suite display name, or "All". */
  suite: string;
  section: SectionFilter;
  /** The search text; null when the address carries none. */
  q: string | null;
}

const isSection = (value: string | null): value is CatalogueSection =>
  catalogueSections.includes(value as CatalogueSection);

/** The browser's filters as the address states them; an unknown section reads as "All". */
export function readFilters(params: URLSearchParams): CatalogueFilters {
  const section = params.get('section');
  return {
    suite: params.get('suite') ?? 'All',
    section: isSection(section) ? section : 'All',
    q: params.get('q'),
  };
}

/** The query string for the filters: "All" is left out, an empty typed search is kept. */
export function filtersToParams({ suite, section, q }: CatalogueFilters): URLSearchParams {
  const params = new URLSearchParams();
  if (suite !== 'All') params.set('suite', suite);
  if (q !== null) params.set('q', q);
  if (section !== 'All') params.set('section', section);
  return params;
}

export function matchesSearch(text: string | null, fields: readonly string[]): boolean {
  const needle = (text ?? '').trim().toLowerCase();
  return needle === '' || fields.some((field) => field.toLowerCase().includes(needle));
}

export function matchingEntries(list: readonly ProductRecord[], filters: CatalogueFilters): ProductRecord[] {
  return list.filter(
    (product) =>
      (filters.suite === 'All' || filters.suite === product.suite) &&
      (filters.section === 'All' || filters.section === catalogueSection(product)) &&
      matchesSearch(filters.q, [product.displayName, product.tagline, product.shortName]),
  );
}

/** The platform core's services that the search text finds (by name, description or icon key). */
export function matchingCoreServices(core: PlatformCoreSummary, search: string | null): SuiteProductEntry[] {
  return core.products.filter((service) =>
    matchesSearch(search, [service.name, service.description, service.icon]),
  );
}

export function splitBySection(list: readonly ProductRecord[]): Record<CatalogueSection, ProductRecord[]> {
  const sections: Record<CatalogueSection, ProductRecord[]> = { b2b: [], b2c: [], vertical: [] };
  for (const product of list) sections[catalogueSection(product)].push(product);
  return sections;
}

export interface SuiteGroupEntries {
  suite: string;
  bundle?: ProductRecord;
  others: ProductRecord[];
  size: number;
}

/** Entries grouped by suite in order of first appearance, each group's bundle set apart. */
export function groupBySuite(list: readonly ProductRecord[]): SuiteGroupEntries[] {
  const groups = new Map<string, SuiteGroupEntries>();
  for (const product of list) {
    let group = groups.get(product.suite);
    if (!group) {
      group = { suite: product.suite, others: [], size: 0 };
      groups.set(product.suite, group);
    }
    group.size += 1;
    if (product.isBundle && !group.bundle) group.bundle = product;
    else group.others.push(product);
  }
  return [...groups.values()];
}
