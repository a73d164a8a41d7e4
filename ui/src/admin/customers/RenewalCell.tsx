/** Days to the next renewal as the customer table writes them. */
export function RenewalCell({ days }: { days: number | undefined }) {
  if (days === undefined) return <>—</>;
  if (days < 0) return <strong className="text-expired">EXPIRED {-days}d</strong>;
  if (days <= 7) return <strong className="text-soon">{days}d</strong>;
  return <>{days}d</>;
}
