import { digitsOf } from './cardBrands';

export type FundingType = 'credit' | 'debit' | 'unknown';

/** Known card ranges and how they are funded; tested in this order. */
export const fundingPrefixes: readonly (readonly [prefix: string, type: FundingType])[] = [
  ['4242424242', 'credit'],
  ['4000056655', 'debit'],
  ['5555555555', 'credit'],
  ['5200828282', 'debit'],
  ['378282', 'credit'],
  ['371449', 'credit'],
  ['6011111111', 'credit'],
  ['4035', 'debit'],
  ['4047', 'credit'],
  ['4150', 'credit'],
  ['4076', 'debit'],
  ['5524', 'debit'],
  ['6521', 'debit'],
  ['6522', 'debit'],
  ['6081', 'credit'],
];

export function fundingType(number: string): FundingType {
  const digits = digitsOf(number);
  if (digits.length < 6) return 'unknown';
  const known = fundingPrefixes.find(([prefix]) => digits.startsWith(prefix));
  if (known) return known[1];
  // American Express cards are charge or credit cards.
  return digits.startsWith('34') || digits.startsWith('37') ? 'credit' : 'unknown';
}

export function fundingLabel(type: string): string {
  if (type === 'credit') return 'Credit';
  if (type === 'debit') return 'Debit';
  return type === 'prepaid' ? 'Prepaid' : 'Card';
}
