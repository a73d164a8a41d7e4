import type { ProductRecord } from '../catalog';

export type CatalogueSection = 'b2b' | 'b2c' | 'vertical';

export const catalogueSections: readonly CatalogueSection[] = ['b2b', 'b2c', 'vertical'];

/** How each audience section is titled in the browser and named on its filter chip. */
export const sectionTexts: Record<
  CatalogueSection,
  { title: string; chip: string; kicker: string; accent: string }
> = {
  b2b: {
    title: 'B2B Enterprise Suites',
    chip: 'B2B Enterprise',
    kicker: 'Bundle pricing · flat per-seat · entire family included',
    accent: '#1E40AF',
  },
  b2c: {
    title: 'B2C Consumer Platforms',
    chip: 'B2C Consumer',
    kicker: 'One subscription · activate the whole ecosystem',
    accent: '#7C3AED',
  },
  vertical: {
    title: 'Vertical Solutions',
    chip: 'Vertical Solutions',
    kicker: 'Industry-specific apps · sold individually',
    accent: '#9A3412',
  },
};

export function catalogueSection(
  product: Pick<ProductRecord, 'isBundle' | 'audience' | 'suite'>,
): CatalogueSection {
  if (product.isBundle && product.audience === 'b2c') return 'b2c';
  // The vertical suites are recognised by their display name.
  if (product.suite.startsWith('Vertical')) return 'vertical';
  return 'b2b';
}
