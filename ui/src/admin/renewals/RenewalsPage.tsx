import { subscriptionRate, type AdminClient } from '../api';
import { useConsolePortfolio } from '../console/consolePortfolio';
import {
  AutoBadge,
  ProductIcon,
  productName,
  RiskTile,
  ShowMoreButton,
  usePagedRows,
} from '../console/widgets';
import {
  currentTime,
  entriesArr,
  formatMoney,
  renewalBuckets,
  renewalEntries,
  type RenewalEntry,
} from '../insights';

const plural = (count: number) => `${count} subscription${count === 1 ? '' : 's'}`;

function DaysNote({ days }: { days: number }) {
  if (days < 0) return <span className="text-expired">EXPIRED {-days}d ago</span>;
  return (
    <span className={days <= 7 ? 'text-soon' : 'text-later'}>{days === 0 ? 'TODAY' : `in ${days}d`}</span>
  );
}

function BucketCard({ title, tone, entries }: { title: string; tone: string; entries: RenewalEntry[] }) {
  const paged = usePagedRows(entries, title);
  return (
    <section className="console-card flush" aria-label={title}>
      <div className="bucket-head">
        <span className="bucket-dot" style={{ background: tone }} aria-hidden="true" />
        <h2 className="console-card-title">{title}</h2>
        <span className="console-soft console-small">{plural(entries.length)}</span>
        <span className="bucket-arr">{formatMoney(entriesArr(entries))} ARR</span>
      </div>
      <ul className="bucket-rows">
        {paged.rows.map(({ client, subscription, days }, index) => (
          <li key={`${client.tenantId}-${subscription.subscription_code}-${index}`} className="bucket-row">
            <ProductIcon productId={subscription.product_id} />
            <div>
              <strong>{client.name}</strong>
              <div className="console-soft console-small">{client.domain}</div>
            </div>
            <div>
              {productName(subscription.product_id)}
              <div className="mono console-small console-soft">{subscription.subscription_code}</div>
            </div>
            <div>
              {subscription.end_date}
              <div className="console-small">
                <strong>
                  <DaysNote days={days} />
                </strong>
              </div>
            </div>
            <div className="bucket-row-end">
              <AutoBadge on={subscription.auto_renewal} />
              <div className="console-small console-soft">
                ${Math.round(subscriptionRate(subscription))}/mo · {subscription.seats} seats
              </div>
            </div>
          </li>
        ))}
      </ul>
      <ShowMoreButton paged={paged} noun="renewals" />
    </section>
  );
}

/** Every subscription that has expired or renews within 90 days, and this week's manual renewals. */
export function RenewalsPage({ clients }: { clients: AdminClient[] }) {
  const buckets = renewalBuckets(renewalEntries(clients, currentTime()));
  const groups: [title: string, tone: string, entries: RenewalEntry[]][] = [
    ['Expired', '#EF4444', buckets.expired],
    ['Next 7 days', '#F59E0B', buckets.next7],
    ['Next 30 days', '#0EA5E9', buckets.next30],
    ['Next 90 days', '#10B981', buckets.next90],
  ];
  const { urgent } = buckets;

  return (
    <div className="console-page">
      <h1 className="console-title">Renewal pipeline</h1>
      <div className="console-grid four">
        {groups.map(([title, tone, entries]) => (
          <RiskTile
            key={title}
            tone={tone}
            label={title}
            count={entries.length}
            amount={entriesArr(entries)}
          />
        ))}
      </div>
      {urgent.length > 0 && (
        <section className="urgent-box" aria-labelledby="urgent-title">
          <div className="urgent-head">
            <div>
              <span id="urgent-title" className="console-kicker urgent">
                Urgent — CEO action
              </span>
              <p>
                <strong>{plural(urgent.length)} renewing this week without auto-renew</strong>
              </p>
            </div>
            <strong>{formatMoney(entriesArr(urgent))} ARR</strong>
          </div>
          <ul className="urgent-list">
            {urgent.map(({ client, subscription, days }, index) => (
              <li key={`${client.tenantId}-${subscription.subscription_code}-${index}`}>
                <strong>{client.name}</strong> — {productName(subscription.product_id)} · $
                {Math.round(subscriptionRate(subscription))} / mo · renews in {days}d ·{' '}
                <a href={`mailto:${client.adminEmail}`}>contact</a>
              </li>
            ))}
          </ul>
        </section>
      )}
      {groups.map(
        ([title, tone, entries]) =>
          entries.length > 0 && <BucketCard key={title} title={title} tone={tone} entries={entries} />,
      )}
    </div>
  );
}

export default function RenewalsRoute() {
  return <RenewalsPage clients={useConsolePortfolio().clients} />;
}
