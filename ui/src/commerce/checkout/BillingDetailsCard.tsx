import { TextField } from './TextField';

export interface BillingDetails {
  billingEmail: string;
  companyName: string;
  taxId: string;
  country: string;
  postalCode: string;
  addressLine: string;
  city: string;
}

interface BillingDetailsCardProps {
  details: BillingDetails;
  onChange: (change: Partial<BillingDetails>) => void;
}

export function BillingDetailsCard({ details, onChange }: BillingDetailsCardProps) {
  return (
    <fieldset className="card checkout-card">
      <legend className="checkout-card-title">Billing details</legend>
      <div className="checkout-grid">
        <TextField
          label="Billing email"
          type="email"
          autoComplete="email"
          hint="Invoices and receipts go here."
          value={details.billingEmail}
          onChange={(billingEmail) => onChange({ billingEmail })}
        />
        <TextField
          label="Company / legal name"
          autoComplete="organization"
          value={details.companyName}
          onChange={(companyName) => onChange({ companyName })}
        />
        <TextField
          label="Tax / Company ID (optional)"
          placeholder="e.g. VAT number"
          value={details.taxId}
          onChange={(taxId) => onChange({ taxId })}
        />
        <TextField
          label="Country"
          autoComplete="country-name"
          value={details.country}
          onChange={(country) => onChange({ country })}
        />
        <TextField
          label="Postal code"
          autoComplete="postal-code"
          value={details.postalCode}
          onChange={(postalCode) => onChange({ postalCode })}
        />
        <TextField
          label="Address line 1"
          autoComplete="address-line1"
          value={details.addressLine}
          onChange={(addressLine) => onChange({ addressLine })}
        />
        <TextField
          label="City"
          autoComplete="address-level2"
          value={details.city}
          onChange={(city) => onChange({ city })}
        />
      </div>
    </fieldset>
  );
}
