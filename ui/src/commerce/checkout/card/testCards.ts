import type { CardBrandKey } from './cardBrands';
import type { FundingType } from './funding';

export interface TestCard {
  label: string;
  number: string;
  expiry: string;
  cvc: string;
  brand: CardBrandKey;
  funding: FundingType;
}

/** Luhn-valid numbers that the page offers for trying the checkout without a real card. */
export const testCards: readonly TestCard[] = [
  {
    label: 'Visa · Credit',
    number: '4242 4242 4242 4242',
    expiry: '12 / 30',
    cvc: '123',
    brand: 'visa',
    funding: 'credit',
  },
  {
    label: 'Visa · Debit',
    number: '4000 0566 5566 5556',
    expiry: '12 / 30',
    cvc: '123',
    brand: 'visa',
    funding: 'debit',
  },
  {
    label: 'Mastercard · Credit',
    number: '5555 5555 5555 4444',
    expiry: '12 / 30',
    cvc: '123',
    brand: 'mastercard',
    funding: 'credit',
  },
  {
    label: 'Mastercard · Debit',
    number: '5200 8282 8282 8210',
    expiry: '12 / 30',
    cvc: '123',
    brand: 'mastercard',
    funding: 'debit',
  },
  {
    label: 'American Express',
    number: '3782 822463 10005',
    expiry: '12 / 30',
    cvc: '1234',
    brand: 'amex',
    funding: 'credit',
  },
];
