import type { CSSProperties } from 'react';
import { StylePill } from '../console/widgets';
import { accentFor, formatMoney, healthStatusStyle, type ClientInsight } from '../insights';

function RenewalNote({ days }: { days: number | undefined }) {
  if (days === undefined) return null;
  if (days < 0) return <strong className="text-expired">EXPIRED {-days}d ago</strong>;
  return <strong className={days <= 7 ? 'text-soon' : 'console-soft'}>Renews in {days}d</strong>;
}

/** One of the day's calls. */
export function CallRow({ rank, insight }: { rank: number; insight: ClientInsight }) {
  const { client } = insight;
  const status = healthStatusStyle(insight.status);
  return (
    <li
      className={`call-row${insight.status === 'at-risk' ? ' at-risk' : ''}`}
      style={{ '--tone': accentFor(insight.status) } as CSSProperties}
    >
      <span className="call-rank">{rank}</span>
      <div>
        <div className="call-name">
          <strong>{client.name}</strong>
          <StylePill style={status}>
            {status.label} · {insight.healthScore}
          </StylePill>
        </div>
        <div className="console-soft console-small">
          {client.adminEmail || '—'} · {client.domain}
        </div>
        {insight.signals.length > 0 && (
          <div className="console-small">
            <strong>Why now: </strong>
            {insight.signals.slice(0, 3).join(' · ')}
          </div>
        )}
      </div>
      <div>
        <div>
          <strong>{formatMoney(insight.mrr)}</strong> <span className="console-small">/ mo</span>
        </div>
        <div className="console-soft console-small">
          {client.subsCount} sub · {client.seats} seats
        </div>
        <div className="console-small">
          <RenewalNote days={insight.daysToNextRenewal} />
        </div>
      </div>
      <div className="call-actions">
        <a className="btn btn-outline btn-sm" href={`mailto:${client.adminEmail}`}>
          Email
        </a>
        {insight.openTickets > 0 && <span className="console-pill danger">{insight.openTickets} ticket</span>}
      </div>
    </li>
  );
}
