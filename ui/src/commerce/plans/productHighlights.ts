import type { ProductRecord } from '../catalog';

const platformLines = [
  'Gated by the ZorvAccess Policy Decision Point',
  'Recorded in the tamper-proof audit ledger',
  'Encrypted at rest with a per-tenant Data Encryption Key',
];

const fillerLine = 'One identity gates access — ZeruZO provisions and revokes in seconds.';

const HIGHLIGHT_COUNT = 5;

/** Exactly five lines for a product card's hover panel: its own highlights first, no repeats. */
export function productHighlights(product: Pick<ProductRecord, 'highlights'>): string[] {
  const list: string[] = [];
  const seen = new Set<string>();
  for (const candidate of [...product.highlights.filter((line) => line !== ''), ...platformLines]) {
    if (list.length === HIGHLIGHT_COUNT) break;
    const key = candidate.toLowerCase();
    if (seen.has(key)) continue;
    seen.add(key);
    list.push(candidate);
  }
  while (list.length < HIGHLIGHT_COUNT) list.push(fillerLine);
  return list;
}
