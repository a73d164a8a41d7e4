import { useId, useState, type ReactNode } from 'react';
import { ModalDialog } from '../../app/widgets/ModalDialog';
import {
  BrandBadge,
  cvcDigits,
  EXPIRY_MAX_LENGTH,
  formatCardNumber,
  formatExpiry,
  fundingType,
  lastFour,
  parseExpiry,
  validateCard,
} from '../../commerce/checkout';
import { useAddPaymentMethod } from '../api/paymentMethodQueries';
import { messages } from '../messages';

interface AddCardDialogProps {
  partyId: string;
  tenantId: string;
  existingCount: number;
  onClose(): void;
  onSaved(): void;
}

interface CardFieldProps {
  label: string;
  value: string;
  onChange(text: string): void;
  placeholder: string;
  /** Border in the danger colour with an error, the success colour when valid. */
  error: string;
  valid: boolean;
  maxLength?: number;
  autoComplete: string;
  adornment?: ReactNode;
}

function CardField({
  label,
  value,
  onChange,
  placeholder,
  error,
  valid,
  maxLength,
  autoComplete,
  adornment,
}: CardFieldProps) {
  const id = useId();
  const state = error ? ' is-invalid' : valid ? ' is-valid' : '';
  return (
    <div className="field">
      <label htmlFor={id}>{label}</label>
      <div className="card-field">
        <input
          id={id}
          className={`input card-field-input${state}`}
          inputMode="numeric"
          autoComplete={autoComplete}
          placeholder={placeholder}
          maxLength={maxLength}
          value={value}
          aria-invalid={error ? true : undefined}
          aria-describedby={error ? `${id}-error` : undefined}
          onChange={(event) => onChange(event.target.value)}
        />
        {adornment && <span className="card-field-adornment">{adornment}</span>}
      </div>
      {error && (
        <div id={`${id}-error`} className="err">
          {error}
        </div>
      )}
    </div>
  );
}

/** Adds a card: the full number and CVC are checked here and never leave the browser. */
export function AddCardDialog({ partyId, tenantId, existingCount, onClose, onSaved }: AddCardDialogProps) {
  const holderId = useId();
  const [holder, setHolder] = useState('');
  const [number, setNumber] = useState('');
  const [expiry, setExpiry] = useState('');
  const [cvc, setCvc] = useState('');
  const [makeDefault, setMakeDefault] = useState(existingCount === 0);
  const save = useAddPaymentMethod();
  const check = validateCard(number, expiry, cvc);
  const valid = check.allValid && holder.trim().length >= 2;
  const amex = check.brand.brand === 'amex';

  const submit = () => {
    const { month, year } = parseExpiry(expiry);
    save.mutate(
      {
        partyId,
        tenantId,
        brand: check.brand.brand,
        last4: lastFour(number),
        expiryMonth: month,
        expiryYear: year,
        cardholderName: holder.trim(),
        makeDefault,
      },
      { onSuccess: (saved) => saved && onSaved() },
    );
  };

  const footer = (
    <>
      <button type="button" className="btn btn-ghost btn-sm" onClick={onClose}>
        Cancel
      </button>
      <button
        type="button"
        className="btn btn-primary btn-sm"
        disabled={!valid || save.isPending}
        onClick={submit}
      >
        {save.isPending && <span className="spinner" aria-hidden="true" />}
        Save card
      </button>
    </>
  );

  return (
    <ModalDialog open onClose={onClose} title="Add a payment method" footer={footer}>
      <div className="col add-card">
        <div className="field">
          <label htmlFor={holderId}>Cardholder name</label>
          <input
            id={holderId}
            className="input"
            autoComplete="cc-name"
            placeholder="Name as it appears on the card"
            value={holder}
            onChange={(event) => setHolder(event.target.value)}
          />
        </div>
        <CardField
          label="Card number"
          value={number}
          onChange={(text) => setNumber(formatCardNumber(text))}
          placeholder="1234 1234 1234 1234"
          error={check.panError}
          valid={check.panValid}
          autoComplete="cc-number"
          adornment={<BrandBadge brand={check.brand.brand} funding={fundingType(number)} />}
        />
        <div className="add-card-row">
          <CardField
            label="Expiry"
            value={expiry}
            onChange={(text) => setExpiry(formatExpiry(text))}
            placeholder="MM / YY"
            error={check.expiryError}
            valid={check.expiryValid}
            maxLength={EXPIRY_MAX_LENGTH}
            autoComplete="cc-exp"
          />
          <CardField
            label="CVC"
            value={cvc}
            onChange={(text) => setCvc(cvcDigits(text))}
            placeholder={amex ? '1234' : '123'}
            error={check.cvcError}
            valid={check.cvcValid}
            autoComplete="cc-csc"
          />
        </div>
        <label className="add-card-default">
          <input
            type="checkbox"
            checked={makeDefault}
            onChange={(event) => setMakeDefault(event.target.checked)}
          />
          Use this card for future renewals
        </label>
        {save.isSuccess && !save.data && (
          <p className="dash-error" role="alert">
            {messages.cardSaveFailed}
          </p>
        )}
        <p className="dash-note">
          <span aria-hidden="true">🔒</span> Only the card brand and last four digits are stored. Full PAN
          never leaves the browser.
        </p>
      </div>
    </ModalDialog>
  );
}
