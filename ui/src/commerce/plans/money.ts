/** Whole dollars as the portal writes them: "$" and the plain number, no separators. */
export function dollars(amount: number): string {
  return `$${amount}`;
}
