import { digitsOf } from './cardBrands';

export interface ParsedExpiry {
  month: number;
  year: number;
  /** The last millisecond of the month, local time, through which the card is good. */
  date: Date | undefined;
  valid: boolean;
}

/** The expiry field holds "MM / YY" at most. */
export const EXPIRY_MAX_LENGTH = 9;

/** Month and year of a typed expiry; valid when the card is still good now. */
export function parseExpiry(text: string, now: Date = new Date()): ParsedExpiry {
  const digits = digitsOf(text);
  if (digits.length < 3 || digits.length > 4) return { month: 0, year: 0, date: undefined, valid: false };
  const month = Number(digits.slice(0, 2));
  const shortYear = Number(digits.slice(2));
  const year = shortYear < 100 ? 2000 + shortYear : shortYear;
  if (month < 1 || month > 12) return { month, year, date: undefined, valid: false };
  // Day 0 of the next month is the month's last day.
  const date = new Date(year, month, 0, 23, 59, 59, 999);
  return { month, year, date, valid: date.getTime() > now.getTime() };
}

/** The expiry as shown while typed: two digits, then " / " and the rest. */
export function formatExpiry(text: string): string {
  const digits = digitsOf(text).slice(0, 4);
  return digits.length <= 2 ? digits : `${digits.slice(0, 2)} / ${digits.slice(2)}`;
}
