import { suiteColour, type ProductRecord } from '../catalog';
import { PlanChooser } from '../plans/PlanChooser';
import { AddToCartPanel } from './AddToCartPanel';
import { Breadcrumb } from './Breadcrumb';
import { IconFrame } from './IconFrame';
import type { ProductChoice } from './useProductChoice';

interface SingleProductPageProps {
  product: ProductRecord;
  basePath: string;
  choice: ProductChoice;
}

export function SingleProductPage({ product, basePath, choice }: SingleProductPageProps) {
  const colour = suiteColour(product.suite);
  return (
    <div className="section-tight">
      <div className="container">
        <Breadcrumb product={product} basePath={basePath} />
        <div className="product-layout">
          <div className="product-main">
            <header className="product-head">
              <IconFrame icon={product.icon} colour={colour} size={64} />
              <div className="col">
                <span className="chip product-suite-chip">{product.suite}</span>
                <h1 className="product-title">{product.displayName}</h1>
                <p className="product-lead">{product.tagline}</p>
                <p className="product-muted">{product.description}</p>
              </div>
            </header>
            <section className="product-block" aria-labelledby="product-gets">
              <h2 id="product-gets">What you get</h2>
              <ul className="product-checks">
                {product.highlights.map((line, index) => (
                  <li key={index}>
                    <span className="product-check" aria-hidden="true">
                      ✓
                    </span>
                    {line}
                  </li>
                ))}
              </ul>
            </section>
            <section className="product-block" aria-labelledby="product-features">
              <h2 id="product-features">Built-in platform features</h2>
              <ul className="product-bullets">
                {product.features.map((line, index) => (
                  <li key={index}>
                    <span className="product-bullet" style={{ background: colour }} aria-hidden="true" />
                    {line}
                  </li>
                ))}
              </ul>
            </section>
            <section className="product-block" aria-labelledby="product-plans">
              <h2 id="product-plans">Choose a plan</h2>
              <PlanChooser planId={choice.planId} labelledBy="product-plans" onSelect={choice.setPlanId} />
            </section>
          </div>
          <AddToCartPanel product={product} choice={choice} />
        </div>
      </div>
    </div>
  );
}
