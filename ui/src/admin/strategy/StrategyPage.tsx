import { Link } from 'react-router';
import { useConsolePortfolio } from '../console/consolePortfolio';
import { BarList, KpiTile, productColour, productName } from '../console/widgets';
import { formatMoney, type PortfolioInsights } from '../insights';
import { CallRow } from './CallRow';
import { CohortChart } from './CohortChart';
import { HeroFigure } from './HeroFigure';
import { planStyle } from './planStyle';

const customers = (count: number) => `${count} customer${count === 1 ? '' : 's'}`;
const percent = (ratio: number) => `${Math.round(ratio * 100)}%`;

/** Where the business stands: revenue, adoption, the day's calls, revenue mix and acquisition. */
export function StrategyPage({ insights }: { insights: PortfolioInsights }) {
  const signups = insights.cohorts.reduce((sum, month) => sum + month.signups, 0);
  return (
    <div className="console-page">
      <section className="strategy-hero" aria-labelledby="strategy-title">
        <span className="strategy-hero-kicker">Meridel · today</span>
        <h1 id="strategy-title" className="strategy-hero-title">
          Where the business stands right now
        </h1>
        <div className="console-grid four">
          <HeroFigure
            label="Annual Recurring Revenue"
            value={formatMoney(insights.arr)}
            sub={`${formatMoney(insights.mrr)} MRR`}
          />
          <HeroFigure
            label="Paying customers"
            value={insights.payingCustomers}
            sub={`of ${insights.totalCustomers} total`}
          />
          <HeroFigure
            label="New ARR last 30 days"
            value={formatMoney(insights.newMRR30d * 12)}
            sub={`${insights.newCustomers30d} new tenants`}
            positive
          />
          <HeroFigure
            label="At-risk accounts"
            value={insights.atRiskCount}
            sub={`${insights.championsCount} champions`}
            warning={insights.atRiskCount > 0}
          />
        </div>
      </section>

      <div className="console-grid four">
        <KpiTile label="Average Revenue / Account" value={formatMoney(insights.arpa)} hint="MRR ÷ paying" />
        <KpiTile
          label="Attach rate"
          value={insights.attachRate.toFixed(2)}
          hint="paid products per customer"
        />
        <KpiTile
          label="Multi-product"
          value={percent(insights.multiProductRatio)}
          hint="customers with ≥2 products"
        />
        <KpiTile
          label="Auto-renew rate"
          value={percent(insights.autoRenewRatio)}
          hint="of all subscriptions"
        />
      </div>

      <section className="console-card" aria-labelledby="calls-title">
        <div className="console-card-head">
          <div>
            <span className="console-kicker danger">Action list</span>
            <h2 id="calls-title" className="console-card-title">
              Today&apos;s calls — top 10 accounts
            </h2>
            <p className="console-soft console-small">
              Sorted by outreach urgency × revenue weight. These are the conversations that move the needle
              this week.
            </p>
          </div>
          <Link className="btn btn-outline btn-sm" to="/admin/customers">
            All customers →
          </Link>
        </div>
        {insights.todaysCalls.length === 0 ? (
          <p className="console-soft">
            No paying customers yet. As subscriptions come in, top calls will surface here.
          </p>
        ) : (
          <ol className="call-list">
            {insights.todaysCalls.map((insight, index) => (
              <CallRow key={insight.client.tenantId || index} rank={index + 1} insight={insight} />
            ))}
          </ol>
        )}
      </section>

      <div className="console-grid two">
        <section className="console-card" aria-labelledby="by-plan-title">
          <h2 id="by-plan-title" className="console-card-title">
            Revenue by plan
          </h2>
          {insights.byPlan.length === 0 ? (
            <p className="console-soft">No paid plans yet.</p>
          ) : (
            <BarList
              rows={insights.byPlan.map((plan) => {
                const { label, colour } = planStyle(plan.planId);
                return {
                  label,
                  right: `${formatMoney(plan.mrr)} / mo`,
                  sub: customers(plan.customers),
                  value: plan.mrr,
                  colour,
                };
              })}
            />
          )}
        </section>
        <section className="console-card" aria-labelledby="by-product-title">
          <h2 id="by-product-title" className="console-card-title">
            Revenue by product
          </h2>
          {insights.byProduct.length === 0 ? (
            <p className="console-soft">No products subscribed yet.</p>
          ) : (
            <BarList
              rows={insights.byProduct.slice(0, 8).map((product) => ({
                label: productName(product.productId),
                right: `${formatMoney(product.mrr)} / mo`,
                sub: customers(product.subscribers),
                value: product.mrr,
                colour: productColour(product.productId),
              }))}
            />
          )}
        </section>
      </div>

      <div className="console-grid cohort-row">
        <section className="console-card" aria-labelledby="cohort-title">
          <div className="console-card-head">
            <h2 id="cohort-title" className="console-card-title">
              Acquisition cohort — last 12 months
            </h2>
            <span className="console-soft console-small">Total: {signups} signups</span>
          </div>
          <CohortChart months={insights.cohorts} />
        </section>
        <section className="console-card" aria-labelledby="geo-title">
          <h2 id="geo-title" className="console-card-title">
            Geographic distribution
          </h2>
          {insights.byCountry.length === 0 ? (
            <p className="console-soft">No customers yet.</p>
          ) : (
            <BarList
              rows={insights.byCountry.slice(0, 8).map((country) => ({
                label: country.country,
                right: formatMoney(country.mrr),
                sub: customers(country.customers),
                value: Math.max(country.mrr, country.customers),
                colour: '#1E40AF',
              }))}
            />
          )}
        </section>
      </div>
    </div>
  );
}

export default function StrategyRoute() {
  return <StrategyPage insights={useConsolePortfolio().insights} />;
}
