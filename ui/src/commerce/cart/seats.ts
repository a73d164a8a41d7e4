/** A typed seat count as a whole number of at least 1; an empty or unreadable field counts as 1. */
export function parseSeats(text: string): number {
  const value = Math.trunc(Number(text.trim()));
  return Number.isFinite(value) && value >= 1 ? value : 1;
}
