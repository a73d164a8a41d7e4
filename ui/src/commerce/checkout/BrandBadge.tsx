import { cardBrands, unknownBrand } from './card/cardBrands';
import { fundingLabel } from './card/funding';
import './brandBadge.css';

const brandColours: Readonly<Record<string, readonly [background: string, text: string]>> = {
  visa: ['#1A1F71', '#FFFFFF'],
  mastercard: ['#EB001B', '#FFFFFF'],
  amex: ['#2E77BB', '#FFFFFF'],
  discover: ['#FF6000', '#FFFFFF'],
  diners: ['#0079BE', '#FFFFFF'],
  jcb: ['#0E4C96', '#FFFFFF'],
  unionpay: ['#00447C', '#FFFFFF'],
  rupay: ['#097C45', '#FFFFFF'],
  unknown: ['#E2E8F0', '#475569'],
};

interface BrandBadgeProps {
  /** A card brand key; any other text shows as a plain card. */
  brand: string;
  /** The funding type; a known one adds a second pill. */
  funding?: string;
}

/** The card brand's name in its colours, and how the card is funded when that is known. */
export function BrandBadge({ brand, funding }: BrandBadgeProps) {
  const known = cardBrands.find((row) => row.brand === brand) ?? unknownBrand;
  const [background, color] = brandColours[known.brand];
  const showFunding = funding === 'credit' || funding === 'debit' || funding === 'prepaid';
  return (
    <span className="brand-badge">
      <span className="brand-badge-pill" style={{ background, color }}>
        {known.label}
      </span>
      {showFunding && <span className="brand-badge-funding">{fundingLabel(funding)}</span>}
    </span>
  );
}
