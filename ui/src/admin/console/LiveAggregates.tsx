import { formatMoney, type PortfolioInsights } from '../insights';

export function LiveAggregates({ insights }: { insights: PortfolioInsights }) {
  const figures: [label: string, value: string, line?: string][] = [
    ['ARR', formatMoney(insights.arr)],
    ['MRR', formatMoney(insights.mrr)],
    ['Customers', String(insights.payingCustomers), `of ${insights.totalCustomers}`],
    ['ARPA', formatMoney(insights.arpa)],
  ];
  return (
    <section className="console-aggregates" aria-labelledby="console-aggregates-title">
      <h2 id="console-aggregates-title" className="console-caps">
        Live aggregates
      </h2>
      <dl>
        {figures.map(([label, value, line]) => (
          <div key={label} className="console-aggregate">
            <dt>{label}</dt>
            <dd>
              <span className="console-aggregate-value">{value}</span>
              {line && <span className="console-soft console-small">{line}</span>}
            </dd>
          </div>
        ))}
      </dl>
    </section>
  );
}
