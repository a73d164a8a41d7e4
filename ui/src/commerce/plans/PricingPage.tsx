import { Link } from 'react-router';
import { deployment } from '../../app/deployment';
import { EnvelopeIcon } from './EnvelopeIcon';
import { PlanSummary } from './PlanSummary';
import { plans, type Plan } from './plans';
import { pricingFaq } from './pricingFaq';
import './plans.css';

function PlanAction({ plan }: { plan: Plan }) {
  if (plan.priceMonthly === undefined) {
    return (
      <a className="btn btn-outline btn-block" href={`mailto:${deployment.salesContactEmail}`}>
        <EnvelopeIcon /> Contact sales
      </a>
    );
  }
  return (
    <Link className={`btn btn-block ${plan.featured ? 'btn-primary' : 'btn-outline'}`} to="/signup">
      {plan.priceMonthly === 0 ? 'Start free →' : 'Get started →'}
    </Link>
  );
}

export default function PricingPage() {
  return (
    <>
      <section className="hero">
        <div className="container hero-inner">
          <span className="kicker">Pricing</span>
          <h1>One catalogue. Four ways to pay.</h1>
          <p className="lede">
            Every one of our one hundred and sixty-nine products is sold on the same four plans. Mix and match
            products and plans as your organisation needs, with no forced bundles, and cancel any time.
          </p>
        </div>
      </section>
      <section className="section-tight">
        <div className="container">
          <h2 className="sr-only">Plans</h2>
          <div className="plan-grid">
            {plans.map((plan) => (
              <article key={plan.planId} className={`plan${plan.featured ? ' featured' : ''}`}>
                <PlanSummary plan={plan} />
                <div className="plan-action">
                  <PlanAction plan={plan} />
                </div>
              </article>
            ))}
          </div>
        </div>
      </section>
      <section className="section-tight">
        <div className="container">
          <h2 className="plan-faq-title">Frequently asked questions</h2>
          <div className="plan-faq">
            {pricingFaq.map(({ question, answer }) => (
              <article key={question} className="card">
                <h3 className="plan-faq-q">{question}</h3>
                <p className="plan-faq-a">{answer}</p>
              </article>
            ))}
          </div>
        </div>
      </section>
    </>
  );
}
