import type { AdminClient, SupportTicket } from '../api';
import { useConsolePortfolio } from '../console/consolePortfolio';
import { KpiTile, RiskTile, ShowMoreButton, usePagedRows } from '../console/widgets';
import { formatMoney } from '../insights';
import { ticketQueue } from './ticketQueue';

const statusBadge = (status: string) =>
  status === 'open' ? 'badge-gold' : status === 'resolved' ? 'badge-green' : 'badge-grey';

const localDateTime = (iso: string) => {
  const time = Date.parse(iso);
  return Number.isNaN(time) ? iso : new Date(time).toLocaleString();
};

function ClientBox({ client }: { client: AdminClient | undefined }) {
  const highMrr = (client?.monthlyRate ?? 0) >= 300;
  return (
    <div className={`ticket-client${highMrr ? ' high-mrr' : ''}`}>
      <strong>{client?.name ?? 'Unknown tenant'}</strong>
      <div className="console-soft console-small">{client?.domain}</div>
      <div className="ticket-client-mrr">{client ? formatMoney(client.monthlyRate) : '—'}</div>
      <div className="console-soft console-small">MRR · {client?.subsCount ?? 0} sub</div>
      {highMrr && <strong className="text-expired">⚠ High-MRR account</strong>}
    </div>
  );
}

function TicketRow({ ticket, client }: { ticket: SupportTicket; client: AdminClient | undefined }) {
  return (
    <li className="ticket-row">
      <div className="ticket-text">
        <div className="pill-row">
          <span className={`badge ${statusBadge(ticket.status)}`}>{ticket.status}</span>
          <span className="badge badge-blue">{ticket.category}</span>
          <span className="console-small console-soft">priority: {ticket.priority}</span>
        </div>
        <strong>{ticket.subject}</strong>
        <div className="console-soft console-small">
          {ticket.email} · {localDateTime(ticket.createdAt)}
        </div>
        <p className="ticket-message">{ticket.message}</p>
      </div>
      <ClientBox client={client} />
    </li>
  );
}

/** Every ticket of every organisation, open work first, beside the revenue it puts at risk. */
export function TicketQueuePage({ tickets, clients }: { tickets: SupportTicket[]; clients: AdminClient[] }) {
  const queue = ticketQueue(tickets, clients);
  const listed = [...queue.open, ...queue.done];
  const paged = usePagedRows(listed, 'tickets');
  return (
    <div className="console-page">
      <h1 className="console-title">Support tickets</h1>
      <div className="console-grid three">
        <RiskTile
          tone="#EF4444"
          label="Open / acknowledged"
          count={queue.open.length}
          amount={queue.revenueAtRisk}
        />
        <RiskTile tone="#10B981" label="Resolved / closed" count={queue.done.length} amount={0} />
        <KpiTile label="Grievances" value={queue.grievances} hint="treat as priority outreach" />
      </div>
      {listed.length === 0 ? (
        <div className="console-card console-empty">No tickets yet.</div>
      ) : (
        <ul className="console-card flush ticket-list" aria-label="Tickets">
          {paged.rows.map((ticket, index) => (
            <TicketRow key={ticket.id || index} ticket={ticket} client={queue.clientOf(ticket)} />
          ))}
        </ul>
      )}
      <ShowMoreButton paged={paged} noun="tickets" />
    </div>
  );
}

export default function TicketQueueRoute() {
  const { tickets, clients } = useConsolePortfolio();
  return <TicketQueuePage tickets={tickets} clients={clients} />;
}
