import type { BillingCycle } from '../plans';
import { ChoiceTile } from './ChoiceTile';

const cycles: [cycle: BillingCycle, text: string][] = [
  ['monthly', 'Billed each month, cancel any time.'],
  ['annual', 'Billed once for 12 months. Best value.'],
];

interface BillingCycleCardProps {
  cycle: BillingCycle;
  onChange: (cycle: BillingCycle) => void;
}

export function BillingCycleCard({ cycle, onChange }: BillingCycleCardProps) {
  return (
    <fieldset className="card checkout-card">
      <legend className="checkout-card-title">Billing cycle</legend>
      <div className="checkout-choices two">
        {cycles.map(([value, text]) => (
          <ChoiceTile
            key={value}
            name="billing-cycle"
            value={value}
            checked={cycle === value}
            onSelect={() => onChange(value)}
          >
            <span className="checkout-choice-name">
              {value === 'monthly' ? 'Monthly' : 'Annual'}
              {value === 'annual' && <span className="badge badge-green">Save 15%</span>}
            </span>
            <span className="checkout-choice-text">{text}</span>
          </ChoiceTile>
        ))}
      </div>
    </fieldset>
  );
}
