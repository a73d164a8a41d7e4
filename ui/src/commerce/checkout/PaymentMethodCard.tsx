import type { ReactNode } from 'react';
import type { PaymentMethod } from './api/placeOrder';
import { ChoiceTile } from './ChoiceTile';

const methods: [method: PaymentMethod, icon: string, name: string, text: string][] = [
  ['card', '💳', 'Card', 'Visa · Mastercard · American Express'],
  ['bank', '🏦', 'Bank transfer', 'Wire / Automated Clearing House'],
  ['invoice', '🧾', 'Invoice', 'Net-30 for Enterprise / Sovereign'],
];

interface PaymentMethodCardProps {
  method: PaymentMethod;
  onChange: (method: PaymentMethod) => void;
  /** The card's fields, shown under the choices while "card" is chosen. */
  children?: ReactNode;
}

export function PaymentMethodCard({ method, onChange, children }: PaymentMethodCardProps) {
  return (
    <fieldset className="card checkout-card">
      <legend className="checkout-card-title">Payment method</legend>
      <div className="checkout-choices three">
        {methods.map(([value, icon, name, text]) => (
          <ChoiceTile
            key={value}
            name="payment-method"
            value={value}
            checked={method === value}
            onSelect={() => onChange(value)}
          >
            <span className="checkout-choice-icon" aria-hidden="true">
              {icon}
            </span>
            <span className="checkout-choice-name">{name}</span>
            <span className="checkout-choice-text">{text}</span>
          </ChoiceTile>
        ))}
      </div>
      {children}
    </fieldset>
  );
}
