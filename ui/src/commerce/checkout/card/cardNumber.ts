import { detectBrand, digitsOf } from './cardBrands';

export const MAX_CARD_DIGITS = 19;

/** The card number as shown while typed: at most 19 digits in the brand's groups. */
export function formatCardNumber(text: string): string {
  const digits = digitsOf(text).slice(0, MAX_CARD_DIGITS);
  const groups: string[] = [];
  let start = 0;
  for (const size of detectBrand(digits).grouping) {
    if (start >= digits.length) break;
    groups.push(digits.slice(start, start + size));
    start += size;
  }
  if (start < digits.length) groups.push(digits.slice(start));
  return groups.join(' ');
}

/** The Luhn checksum over the digits; fewer than 12 digits never pass. */
export function luhnValid(text: string): boolean {
  const digits = digitsOf(text);
  if (digits.length < 12) return false;
  let sum = 0;
  for (let index = 0; index < digits.length; index += 1) {
    let digit = Number(digits[digits.length - 1 - index]);
    if (index % 2 === 1) {
      digit *= 2;
      if (digit > 9) digit -= 9;
    }
    sum += digit;
  }
  return sum % 10 === 0;
}

export const lastFour = (text: string): string => digitsOf(text).slice(-4);
