import type { Session } from '../../services/stores/session';

const orDash = (value: string | undefined) => value || '—';

/** The organisation the order is placed for. */
export function SessionFacts({ session }: { session: Session }) {
  const facts: [label: string, value: string][] = [
    ['Organisation', orDash(session.orgName)],
    ['Primary domain', orDash(session.orgDomain)],
    ['Admin email', orDash(session.email)],
    ['Country', orDash(session.country)],
  ];
  return (
    <dl className="checkout-facts">
      {facts.map(([label, value]) => (
        <div key={label}>
          <dt>{label}</dt>
          <dd>{value}</dd>
        </div>
      ))}
      <div>
        <dt>ZeruZO @tag</dt>
        <dd>
          <code>@{session.handle.slice(0, 14)}…</code>
        </dd>
      </div>
    </dl>
  );
}
