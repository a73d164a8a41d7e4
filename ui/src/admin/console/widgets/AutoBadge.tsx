/** Whether a subscription renews by itself. */
export function AutoBadge({ on }: { on: boolean }) {
  return on ? (
    <span className="badge badge-green">Auto</span>
  ) : (
    <span className="badge badge-grey">Manual</span>
  );
}
