/** Dollars as the console writes them: $950, $12.3k, $2.5M. */
export function formatMoney(amount: number): string {
  if (amount >= 1_000_000) return `$${Math.round(amount / 100_000) / 10}M`;
  if (amount >= 1_000) return `$${Math.round(amount / 100) / 10}k`;
  return `$${Math.round(amount)}`;
}
