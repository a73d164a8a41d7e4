import { findProduct } from '../../commerce/catalog';
import { useConsolePortfolio } from '../console/consolePortfolio';
import { HeaderCell, KpiTile, ProductIcon, productName } from '../console/widgets';
import { formatMoney, type PortfolioInsights } from '../insights';

const percent = (ratio: number) => `${Math.round(ratio * 100)}%`;

/** Revenue contribution per product and what cross-selling could add. */
export function ProductStrategyPage({ insights }: { insights: PortfolioInsights }) {
  const share = (mrr: number) => (insights.mrr === 0 ? 0 : (mrr / insights.mrr) * 100);
  const uplift = Math.max(0, (2 - insights.attachRate) * insights.arpa * insights.payingCustomers);
  return (
    <div className="console-page">
      <h1 className="console-title">Product strategy</h1>
      <div className="console-grid three">
        <KpiTile label="Attach rate" value={insights.attachRate.toFixed(2)} hint="products / customer" />
        <KpiTile
          label="Multi-product"
          value={percent(insights.multiProductRatio)}
          hint="customers with ≥2 products"
        />
        <KpiTile label="Auto-renew coverage" value={percent(insights.autoRenewRatio)} hint="of paid subs" />
      </div>

      <section className="console-card" aria-labelledby="contribution-title">
        <h2 id="contribution-title" className="console-card-title">
          Revenue contribution per product
        </h2>
        {insights.byProduct.length === 0 ? (
          <p className="console-soft">No paid products yet.</p>
        ) : (
          <div className="console-table-scroll">
            <table className="console-table">
              <thead>
                <tr>
                  <HeaderCell>Product</HeaderCell>
                  <HeaderCell right>Subscribers</HeaderCell>
                  <HeaderCell right>MRR</HeaderCell>
                  <HeaderCell right>ARR</HeaderCell>
                  <HeaderCell right>Share of MRR</HeaderCell>
                </tr>
              </thead>
              <tbody>
                {insights.byProduct.map((product) => {
                  const part = share(product.mrr);
                  return (
                    <tr key={product.productId}>
                      <td>
                        <div className="product-cell">
                          <ProductIcon productId={product.productId} />
                          <div>
                            <strong>{productName(product.productId)}</strong>
                            <div className="console-soft console-small">
                              {findProduct(product.productId)?.suite ?? '—'}
                            </div>
                          </div>
                        </div>
                      </td>
                      <td className="right">{product.subscribers}</td>
                      <td className="right">
                        <strong>{formatMoney(product.mrr)}</strong>
                      </td>
                      <td className="right">{formatMoney(product.mrr * 12)}</td>
                      <td className="right">
                        <span className="share-cell">
                          <span className="share-bar" aria-hidden="true">
                            <span style={{ width: `${Math.min(100, part)}%` }} />
                          </span>
                          {part.toFixed(1)}%
                        </span>
                      </td>
                    </tr>
                  );
                })}
              </tbody>
            </table>
          </div>
        )}
      </section>

      <section className="console-card" aria-labelledby="cross-sell-title">
        <h2 id="cross-sell-title" className="console-card-title">
          Cross-sell signal
        </h2>
        <p className="console-soft">
          Customers with only one paid product are the easiest expansion targets: they already trust the
          platform, and a second product costs them no new onboarding.
        </p>
        <p>
          Attach rate is currently {insights.attachRate.toFixed(2)}. Lifting it to 2.0 would add roughly{' '}
          {formatMoney(uplift)} in MRR without acquiring a single new customer.
        </p>
      </section>
    </div>
  );
}

export default function ProductStrategyRoute() {
  return <ProductStrategyPage insights={useConsolePortfolio().insights} />;
}
