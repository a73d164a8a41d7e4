/** The most seats one line can order: the billing service refuses more. */
export const MAX_SEATS = 10_000;

/**
 * A typed seat count as a whole number from 1 to `MAX_SEATS`; an empty or unreadable field counts
 * as 1, a larger count stops at the most the service sells.
 */
export function parseSeats(text: string): number {
  const value = Math.trunc(Number(text.trim()));
  if (value > MAX_SEATS && Number.isFinite(value)) return MAX_SEATS;
  return Number.isFinite(value) && value >= 1 ? value : 1;
}
