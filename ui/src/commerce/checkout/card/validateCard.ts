import { detectBrand, digitsOf, type CardBrand } from './cardBrands';
import { luhnValid } from './cardNumber';
import { parseExpiry } from './expiry';

export interface CardCheck {
  panValid: boolean;
  expiryValid: boolean;
  cvcValid: boolean;
  brand: CardBrand;
  panError: string;
  expiryError: string;
  cvcError: string;
  allValid: boolean;
}

/** The CVC field keeps at most four digits. */
export const cvcDigits = (text: string): string => digitsOf(text).slice(0, 4);

/** The CVC length the brand asks for: four for American Express, three for the others. */
export const requiredCvcLength = (brand: CardBrand): number => (brand.brand === 'amex' ? 4 : 3);

function checkNumber(digits: string, brand: CardBrand): [valid: boolean, error: string] {
  if (digits === '') return [false, ''];
  if (!brand.lengths.includes(digits.length)) {
    return [false, `${brand.label} numbers are ${brand.lengths.join(' or ')} digits.`];
  }
  if (!luhnValid(digits)) return [false, 'Card number is not valid (failed checksum).'];
  return [true, ''];
}

function checkExpiry(expiry: string, now: Date): [valid: boolean, error: string] {
  if (expiry.trim() === '') return [false, ''];
  const parsed = parseExpiry(expiry, now);
  if (!parsed.date) return [false, 'Use MM/YY format.'];
  return parsed.valid ? [true, ''] : [false, 'Card has expired.'];
}

function checkCvc(cvc: string, brand: CardBrand): [valid: boolean, error: string] {
  if (cvc === '') return [false, ''];
  const required = requiredCvcLength(brand);
  return /^\d+$/.test(cvc) && cvc.length === required
    ? [true, '']
    : [false, `CVC must be ${required} digits.`];
}

/** Everything the page checks about a card before it may be charged. */
export function validateCard(number: string, expiry: string, cvc: string, now: Date = new Date()): CardCheck {
  const digits = digitsOf(number);
  const brand = detectBrand(digits);
  const [panValid, panError] = checkNumber(digits, brand);
  const [expiryValid, expiryError] = checkExpiry(expiry, now);
  const [cvcValid, cvcError] = checkCvc(cvc, brand);
  return {
    panValid,
    expiryValid,
    cvcValid,
    brand,
    panError,
    expiryError,
    cvcError,
    allValid: panValid && expiryValid && cvcValid,
  };
}
