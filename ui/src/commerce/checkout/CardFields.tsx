import type { BillingCycle } from '../plans';
import { BrandBadge } from './BrandBadge';
import { formatCardNumber } from './card/cardNumber';
import { EXPIRY_MAX_LENGTH, formatExpiry } from './card/expiry';
import { fundingLabel, fundingType } from './card/funding';
import { testCards } from './card/testCards';
import { cvcDigits, type CardCheck } from './card/validateCard';
import { TextField } from './TextField';

export interface CardForm {
  holder: string;
  number: string;
  expiry: string;
  cvc: string;
  postalCode: string;
}

interface CardFieldsProps {
  card: CardForm;
  check: CardCheck;
  onChange: (change: Partial<CardForm>) => void;
  cycle: BillingCycle;
  autoRenewal: boolean;
  onAutoRenewal: (enabled: boolean) => void;
}

/** The card's fields, checked as typed; nothing of them leaves the page but brand, last four and name. */
export function CardFields({ card, check, onChange, cycle, autoRenewal, onAutoRenewal }: CardFieldsProps) {
  const { brand } = check;
  const funding = fundingType(card.number);
  const amex = brand.brand === 'amex';
  const numberState = check.panError ? ' is-invalid' : check.panValid ? ' is-valid' : '';
  const validNote = `✓ Looks good · ${brand.label}${funding === 'unknown' ? '' : ` ${fundingLabel(funding).toLowerCase()}`}`;

  return (
    <div className="checkout-card-fields">
      <TextField
        label="Cardholder name"
        placeholder="Name as it appears on the card"
        autoComplete="cc-name"
        value={card.holder}
        onChange={(holder) => onChange({ holder })}
      />
      <TextField
        label="Card number"
        placeholder="1234 1234 1234 1234"
        inputMode="numeric"
        autoComplete="cc-number"
        inputClassName={`checkout-card-number${numberState}`}
        value={card.number}
        onChange={(number) => onChange({ number: formatCardNumber(number) })}
        error={check.panError || undefined}
        hint={check.panValid ? <span className="checkout-ok">{validNote}</span> : undefined}
        adornment={<BrandBadge brand={brand.brand} funding={funding} />}
      />
      <div className="checkout-test-cards">
        <p className="checkout-test-cards-title">Test cards (Luhn-valid, any future expiry)</p>
        <div className="checkout-test-card-list">
          {testCards.map((test) => (
            <button
              key={test.number}
              type="button"
              className="btn btn-outline btn-sm"
              onClick={() =>
                onChange({
                  number: test.number,
                  expiry: test.expiry,
                  cvc: test.cvc,
                  ...(card.holder === '' && { holder: 'Test User' }),
                })
              }
            >
              {test.label} · {test.number.slice(-9)}
            </button>
          ))}
        </div>
      </div>
      <div className="checkout-grid three">
        <TextField
          label="Expiry"
          placeholder="MM / YY"
          inputMode="numeric"
          autoComplete="cc-exp"
          maxLength={EXPIRY_MAX_LENGTH}
          value={card.expiry}
          onChange={(expiry) => onChange({ expiry: formatExpiry(expiry) })}
          error={check.expiryError || undefined}
        />
        <TextField
          label={amex ? 'CVC (4)' : 'CVC'}
          placeholder={amex ? '1234' : '123'}
          inputMode="numeric"
          autoComplete="cc-csc"
          value={card.cvc}
          onChange={(cvc) => onChange({ cvc: cvcDigits(cvc) })}
          error={check.cvcError || undefined}
        />
        <TextField
          label="Billing postal code"
          placeholder="Zip / PIN"
          autoComplete="postal-code"
          value={card.postalCode}
          onChange={(postalCode) => onChange({ postalCode })}
        />
      </div>
      <label className="checkout-check">
        <input
          type="checkbox"
          checked={autoRenewal}
          onChange={(event) => onAutoRenewal(event.target.checked)}
        />
        <span>
          <strong>Auto-renew this subscription</strong> at the end of the {cycle} cycle. You can change this
          any time from <strong>Dashboard → Billing</strong>.
        </span>
      </label>
      <p className="checkout-lock-note">
        <span aria-hidden="true">🔒</span> Your card details are validated locally and never logged in
        plaintext. On success we store only the brand and the last four digits for receipts.
      </p>
    </div>
  );
}
