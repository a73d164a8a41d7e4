import type { Plan } from './plans';
import { planPriceText } from './plans';

/** Name, price (unit in smaller type), description and inclusions of one plan card. */
export function PlanSummary({ plan }: { plan: Plan }) {
  return (
    <>
      <h3 className="plan-name">{plan.name}</h3>
      <p className="plan-price">
        {planPriceText(plan)}
        {plan.priceMonthly ? <span className="plan-unit"> {plan.unit}</span> : null}
      </p>
      <p className="plan-desc">{plan.description}</p>
      <ul className="plan-includes">
        {plan.includes.map((line) => (
          <li key={line}>{line}</li>
        ))}
      </ul>
    </>
  );
}
