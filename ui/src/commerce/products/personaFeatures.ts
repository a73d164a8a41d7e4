import { curatedPersonaFeatures, type ProductRecord } from '../catalog';
import { generatedPersonaFeatures } from './generatedPersonaFeatures';
import type { PersonaFeature, PersonaKey } from './personas';

/** The key curated features are filed under: the product id in lower case without hyphens. */
export function compactKey(productId: string): string {
  return productId.toLowerCase().replaceAll('-', '');
}

export function hasCuratedFeatures(productId: string): boolean {
  return Object.hasOwn(curatedPersonaFeatures, compactKey(productId));
}

export function personaFeatures(
  product: Pick<ProductRecord, 'productId' | 'displayName' | 'description'>,
  persona: PersonaKey,
): PersonaFeature[] {
  const key = compactKey(product.productId);
  return Object.hasOwn(curatedPersonaFeatures, key)
    ? curatedPersonaFeatures[key][persona]
    : generatedPersonaFeatures(product, persona);
}
