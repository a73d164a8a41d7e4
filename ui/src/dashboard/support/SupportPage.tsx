import { useId, useState, type FormEvent } from 'react';
import { deployment } from '../../app/deployment';
import { useCreateTicket, useMyTickets } from '../api/ticketQueries';
import type { SupportTicket } from '../../services/api/supportTicket';
import { ticketCategories, ticketPriorities } from '../api/tickets';
import { messages } from '../messages';
import { useDashboardSession } from '../shell/dashboardSession';

const statusTone = (status: string) =>
  status === 'open' ? 'badge-gold' : status === 'resolved' ? 'badge-green' : 'badge-grey';

/** The creation time in the browser's local format; a missing or unreadable one shows as "—". */
function submittedAt(createdAt: string): string {
  const time = new Date(createdAt);
  return createdAt && !Number.isNaN(time.getTime()) ? time.toLocaleString() : '—';
}

function TicketPanel({ ticket }: { ticket: SupportTicket }) {
  return (
    <li className="ticket">
      <div className="ticket-head">
        <div>
          <strong>{ticket.subject}</strong>
          <div className="ticket-meta">
            {ticket.id.slice(-10)} · {ticket.category} · {ticket.priority}
          </div>
        </div>
        <span className={`badge ${statusTone(ticket.status)}`}>{ticket.status}</span>
      </div>
      <p className="my-ticket-message">{ticket.message}</p>
      <div className="dash-muted">Submitted {submittedAt(ticket.createdAt)}</div>
    </li>
  );
}

export function SupportPage() {
  const session = useDashboardSession();
  const tickets = useMyTickets(session.partyId).data ?? [];
  const create = useCreateTicket(session.partyId);
  const ids = { category: useId(), priority: useId(), subject: useId(), message: useId() };
  const [category, setCategory] = useState('general');
  const [priority, setPriority] = useState('normal');
  const [subject, setSubject] = useState('');
  const [message, setMessage] = useState('');
  const [notice, setNotice] = useState<{ success: string } | { error: string } | null>(null);
  const blank = !subject.trim() || !message.trim();

  const submit = async (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (blank) {
      setNotice({ error: messages.ticketFieldsRequired });
      return;
    }
    setNotice(null);
    const ticket = await create.mutateAsync({
      partyId: session.partyId,
      tenantId: session.tenantId,
      email: session.email,
      subject,
      category,
      message,
      priority,
    });
    if (!ticket) {
      setNotice({ error: messages.ticketSubmitFailed });
      return;
    }
    setNotice({
      success: `Ticket ${ticket.id.slice(-8)} submitted. We've also relayed it to ${deployment.supportContactEmail}.`,
    });
    setSubject('');
    setMessage('');
  };

  return (
    <div className="dash-page">
      <section className="card" aria-labelledby="support-contact-title">
        <h2 id="support-contact-title">Contact Ostrel support</h2>
        <p className="dash-muted dash-intro">
          Submit a request. Our team replies via <strong>{deployment.supportContactEmail}</strong> (moving to{' '}
          <code>{deployment.supportAliasEmail}</code> once that alias goes live). Your ticket is logged in
          your dashboard below.
        </p>
        <form className="col" onSubmit={(event) => void submit(event)}>
          <div className="dash-two-col">
            <div className="field">
              <label htmlFor={ids.category}>Category</label>
              <select
                id={ids.category}
                className="select"
                value={category}
                onChange={(event) => setCategory(event.target.value)}
              >
                {ticketCategories.map((entry) => (
                  <option key={entry.value} value={entry.value}>
                    {entry.label}
                  </option>
                ))}
              </select>
            </div>
            <div className="field">
              <label htmlFor={ids.priority}>Priority</label>
              <select
                id={ids.priority}
                className="select"
                value={priority}
                onChange={(event) => setPriority(event.target.value)}
              >
                {ticketPriorities.map((entry) => (
                  <option key={entry.value} value={entry.value}>
                    {entry.label}
                  </option>
                ))}
              </select>
            </div>
          </div>
          <div className="field">
            <label htmlFor={ids.subject}>Subject</label>
            <input
              id={ids.subject}
              className="input"
              placeholder="A short one-line summary"
              value={subject}
              onChange={(event) => setSubject(event.target.value)}
            />
          </div>
          <div className="field">
            <label htmlFor={ids.message}>Message</label>
            <textarea
              id={ids.message}
              className="textarea"
              rows={5}
              placeholder="Tell us what's happening, what you expected, and any subscription codes involved."
              value={message}
              onChange={(event) => setMessage(event.target.value)}
            />
          </div>
          {notice && 'success' in notice && (
            <p className="dash-success" role="status">
              {notice.success}
            </p>
          )}
          {notice && 'error' in notice && (
            <p className="dash-error" role="alert">
              {notice.error}
            </p>
          )}
          <div className="dash-form-end">
            <button type="submit" className="btn btn-primary" disabled={create.isPending || blank}>
              {create.isPending && <span className="spinner" aria-hidden="true" />}
              Submit ticket
            </button>
          </div>
        </form>
      </section>

      <section className="card" aria-labelledby="support-tickets-title">
        <h2 id="support-tickets-title">Your tickets</h2>
        {tickets.length === 0 ? (
          <p className="dash-muted">No tickets yet.</p>
        ) : (
          <ul className="my-ticket-list">
            {tickets.map((ticket, index) => (
              <TicketPanel key={ticket.id || index} ticket={ticket} />
            ))}
          </ul>
        )}
      </section>
    </div>
  );
}
