import { useEffect, useId, useRef, type CSSProperties } from 'react';
import { AutoBadge, ProductIcon, productName, StylePill } from '../console/widgets';
import { subscriptionRate } from '../api';
import { accentFor, formatMoney, healthStatusStyle, segmentStyle, type ClientInsight } from '../insights';

interface ClientDetailPanelProps {
  insight: ClientInsight;
  onClose: () => void;
}

const localDate = (iso: string) => {
  const time = Date.parse(iso);
  return iso === '' || Number.isNaN(time) ? '—' : new Date(time).toLocaleDateString();
};

/** "Customer 360": one client's health, figures, root administrator and subscriptions. */
export function ClientDetailPanel({ insight, onClose }: ClientDetailPanelProps) {
  const { client } = insight;
  const titleId = useId();
  const panel = useRef<HTMLDivElement>(null);

  useEffect(() => {
    panel.current?.focus();
    const closeOnEscape = (event: KeyboardEvent) => {
      if (event.key === 'Escape') onClose();
    };
    window.addEventListener('keydown', closeOnEscape);
    return () => window.removeEventListener('keydown', closeOnEscape);
  }, [onClose]);

  const figures: [string, string | number][] = [
    ['MRR', formatMoney(insight.mrr)],
    ['ARR', formatMoney(insight.arr)],
    ['Subscriptions', client.subsCount],
    ['Total seats', client.seats],
    ['Auto-renewing', `${client.autoRenewing} / ${client.subsCount}`],
    ['Open tickets', insight.openTickets],
  ];

  return (
    <div className="panel-overlay" onClick={onClose}>
      <div
        ref={panel}
        className="client-panel"
        role="dialog"
        aria-modal="true"
        aria-labelledby={titleId}
        tabIndex={-1}
        onClick={(event) => event.stopPropagation()}
      >
        <div className="client-panel-head">
          <div>
            <span className="console-kicker">Customer 360</span>
            <h2 id={titleId} className="console-title">
              {client.name}
            </h2>
            <p className="console-soft">
              {client.domain} · {client.country} · joined {localDate(client.createdAt)}
            </p>
          </div>
          <button type="button" className="btn btn-ghost btn-sm" onClick={onClose}>
            Close
          </button>
        </div>

        <section
          className="console-card health-card"
          style={{ '--tone': accentFor(insight.status) } as CSSProperties}
          aria-label="Health"
        >
          <div className="health-card-head">
            <span>Health score</span>
            <strong className="health-card-score">{insight.healthScore} / 100</strong>
          </div>
          <div className="pill-row">
            <StylePill style={healthStatusStyle(insight.status)} />
            {insight.segments.map((segment) => (
              <StylePill key={segment} style={segmentStyle(segment)} />
            ))}
          </div>
          {insight.signals.length > 0 && (
            <ul className="signal-list">
              {insight.signals.map((signal) => (
                <li key={signal}>{signal}</li>
              ))}
            </ul>
          )}
        </section>

        <dl className="panel-figures">
          {figures.map(([label, value]) => (
            <div key={label} className="console-card">
              <dt className="console-caps">{label}</dt>
              <dd className="panel-figure-value">{value}</dd>
            </div>
          ))}
        </dl>

        <section className="console-card" aria-labelledby={`${titleId}-admin`}>
          <h3 id={`${titleId}-admin`} className="console-card-title">
            Root admin
          </h3>
          <p>{client.adminEmail || '—'}</p>
          <p className="mono console-soft">@{client.adminHandle}</p>
          {client.adminEmail && (
            <a className="btn btn-outline btn-sm" href={`mailto:${client.adminEmail}`}>
              Email customer
            </a>
          )}
        </section>

        <section className="console-card" aria-labelledby={`${titleId}-subs`}>
          <h3 id={`${titleId}-subs`} className="console-card-title">
            Subscriptions
          </h3>
          {client.subscriptions.length === 0 ? (
            <p className="console-soft">No subscriptions yet.</p>
          ) : (
            <ul className="subscription-list">
              {client.subscriptions.map((subscription, index) => (
                <li key={`${subscription.subscription_code}-${index}`} className="subscription-row">
                  <ProductIcon productId={subscription.product_id} />
                  <div>
                    <strong>{productName(subscription.product_id)}</strong>
                    <div className="mono console-small console-soft">{subscription.subscription_code}</div>
                  </div>
                  <div className="console-small">
                    {subscription.start_date} → {subscription.end_date}
                    <div className="console-soft">
                      {subscription.billing_cycle} · {subscription.seats} seat
                      {subscription.seats === 1 ? '' : 's'}
                    </div>
                  </div>
                  <div className="subscription-rate">
                    <strong>${Math.round(subscriptionRate(subscription))}/mo</strong>
                    <AutoBadge on={subscription.auto_renewal} />
                  </div>
                </li>
              ))}
            </ul>
          )}
        </section>
      </div>
    </div>
  );
}
