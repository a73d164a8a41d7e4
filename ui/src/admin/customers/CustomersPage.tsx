import { memo, useDeferredValue, useMemo, useState } from 'react';
import { useConsolePortfolio } from '../console/consolePortfolio';
import { HeaderCell, ShowMoreButton, StylePill, usePagedRows } from '../console/widgets';
import {
  accentFor,
  formatMoney,
  healthStatusStyle,
  segmentLabel,
  segmentStyle,
  type ClientInsight,
} from '../insights';
import { ClientDetailPanel } from './ClientDetailPanel';
import { indexCustomers, segmentFilters, shownClients, type SegmentFilter } from './customerList';
import { RenewalCell } from './RenewalCell';

function SegmentChip({
  filter,
  count,
  selected,
  onSelect,
}: {
  filter: SegmentFilter;
  count: number;
  selected: boolean;
  onSelect: () => void;
}) {
  const style = filter === 'all' ? { background: '#1E40AF', color: '#FFFFFF' } : segmentStyle(filter);
  return (
    <button
      type="button"
      className="segment-chip"
      aria-pressed={selected}
      style={
        selected
          ? {
              background: style.background,
              color: style.color,
              borderColor: filter === 'all' ? style.background : style.color,
            }
          : undefined
      }
      onClick={onSelect}
    >
      {filter === 'all' ? 'All' : segmentLabel(filter)} · {count}
    </button>
  );
}

// Memoised with a stable `onSelect`: a keystroke in the search draws the field at once, and the
// rows only when the list they show changes.
const CustomerRow = memo(function CustomerRow({
  insight,
  onSelect,
}: {
  insight: ClientInsight;
  onSelect: (insight: ClientInsight) => void;
}) {
  const { client } = insight;
  const select = () => onSelect(insight);
  return (
    <tr className="clickable-row" onClick={select}>
      <td>
        <button type="button" className="row-button" onClick={select}>
          {client.name}
        </button>
        <div className="console-soft console-small">
          {client.domain} · {client.adminEmail || '—'}
        </div>
      </td>
      <td>
        <div className="health-cell">
          <span className="health-bar" aria-hidden="true">
            <span style={{ width: `${insight.healthScore}%`, background: accentFor(insight.status) }} />
          </span>
          <StylePill style={healthStatusStyle(insight.status)}>{insight.healthScore}</StylePill>
        </div>
      </td>
      <td>
        {insight.segments.length === 0
          ? '—'
          : insight.segments
              .slice(0, 3)
              .map((segment) => <StylePill key={segment} style={segmentStyle(segment)} />)}
      </td>
      <td className="right">
        <strong>{formatMoney(insight.mrr)}</strong>
      </td>
      <td className="right">
        {client.subsCount} / {client.seats}
      </td>
      <td>
        <RenewalCell days={insight.daysToNextRenewal} />
      </td>
      <td className="right">
        {insight.openTickets > 0 ? <span className="badge badge-gold">{insight.openTickets}</span> : '—'}
      </td>
    </tr>
  );
});

/** Every client, with the segments the whole portfolio gives it, most urgent call first. */
export function CustomersPage({ portfolio }: { portfolio: ClientInsight[] }) {
  const [filter, setFilter] = useState<SegmentFilter>('all');
  const [search, setSearch] = useState('');
  const [selected, setSelected] = useState<ClientInsight | null>(null);
  // Typing stays quick with thousands of clients: the list follows the field when React has time.
  const query = useDeferredValue(search);
  const index = useMemo(() => indexCustomers(portfolio), [portfolio]);
  const shown = useMemo(() => shownClients(index, query, filter), [index, query, filter]);
  const paged = usePagedRows(shown, `${filter}\n${query}`);

  return (
    <div className="console-page">
      <div className="console-page-head">
        <div>
          <h1 className="console-title">Customers</h1>
          <p className="console-soft">
            {portfolio.length} tenants · {shown.length} shown · sorted by outreach urgency
          </p>
        </div>
        <input
          type="search"
          className="input console-search"
          aria-label="Search customers"
          placeholder="Search by name, domain or email…"
          value={search}
          onChange={(event) => setSearch(event.target.value)}
        />
      </div>
      <div className="segment-chips" role="group" aria-label="Segment">
        {segmentFilters.map((value) => (
          <SegmentChip
            key={value}
            filter={value}
            count={index.counts[value]}
            selected={filter === value}
            onSelect={() => setFilter(value)}
          />
        ))}
      </div>
      <div className="console-card flush">
        <table className="console-table">
          <thead>
            <tr>
              <HeaderCell>Customer</HeaderCell>
              <HeaderCell>Health</HeaderCell>
              <HeaderCell>Segments</HeaderCell>
              <HeaderCell right>MRR</HeaderCell>
              <HeaderCell right>Subs / Seats</HeaderCell>
              <HeaderCell>Next renewal</HeaderCell>
              <HeaderCell right>Tickets</HeaderCell>
            </tr>
          </thead>
          <tbody>
            {shown.length === 0 ? (
              <tr>
                <td colSpan={7} className="console-empty">
                  No customers match this segment.
                </td>
              </tr>
            ) : (
              paged.rows.map((insight, row) => (
                <CustomerRow key={insight.client.tenantId || row} insight={insight} onSelect={setSelected} />
              ))
            )}
          </tbody>
        </table>
      </div>
      <ShowMoreButton paged={paged} noun="customers" />
      {selected && <ClientDetailPanel insight={selected} onClose={() => setSelected(null)} />}
    </div>
  );
}

export default function CustomersRoute() {
  return <CustomersPage portfolio={useConsolePortfolio().scored} />;
}
