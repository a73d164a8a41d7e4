import { describe, expect, it } from 'vitest';
import { detectBrand } from './cardBrands';
import { formatCardNumber, luhnValid } from './cardNumber';
import { formatExpiry, parseExpiry } from './expiry';
import { fundingType } from './funding';
import { testCards } from './testCards';
import { validateCard } from './validateCard';

// Mid-May 2026, local time: the expiry cases are read against this moment.
const now = new Date(2026, 4, 15, 12, 0, 0);

describe('card numbers', () => {
  it.each([
    // typed, brand, shown as, Luhn, funding
    ['4242 4242 4242 4242', 'visa', '4242 4242 4242 4242', true, 'credit'],
    ['4242424242424241', 'visa', '4242 4242 4242 4241', false, 'credit'],
    ['4111111111111111111', 'visa', '4111 1111 1111 1111 111', false, 'unknown'],
    ['378282246310005', 'amex', '3782 822463 10005', true, 'credit'],
    ['3400-0000-0000-009', 'amex', '3400 000000 00009', true, 'credit'],
    ['5555555555554444', 'mastercard', '5555 5555 5555 4444', true, 'credit'],
    ['2223003122003222', 'mastercard', '2223 0031 2200 3222', true, 'unknown'],
    ['5200828282828210', 'mastercard', '5200 8282 8282 8210', true, 'debit'],
    ['6011111111111117', 'discover', '6011 1111 1111 1117', true, 'credit'],
    ['6521000000000000', 'discover', '6521 0000 0000 0000', false, 'debit'],
    ['6445000000000000', 'discover', '6445 0000 0000 0000', true, 'unknown'],
    ['30569309025904', 'diners', '3056 930902 5904', true, 'unknown'],
    ['3530111333300000', 'jcb', '3530 1113 3330 0000', true, 'unknown'],
    ['6200000000000005', 'unionpay', '6200 0000 0000 0005', true, 'unknown'],
    ['6081000000000000', 'rupay', '6081 0000 0000 0000', false, 'credit'],
    ['5085000000000000', 'rupay', '5085 0000 0000 0000', false, 'unknown'],
    ['9999 9999 9999 9995', 'unknown', '9999 9999 9999 9995', true, 'unknown'],
    ['42424', 'visa', '4242 4', false, 'unknown'],
    ['4242-4242-4242-4242-4242-99', 'visa', '4242 4242 4242 4242 424', false, 'credit'],
  ])('%s is %s, shows as "%s", Luhn %s, funding %s', (typed, brand, shown, luhn, funding) => {
    expect(detectBrand(typed).brand).toBe(brand);
    expect(formatCardNumber(typed)).toBe(shown);
    expect(luhnValid(typed)).toBe(luhn);
    expect(fundingType(typed)).toBe(funding);
  });

  it('fails the checksum of fewer than 12 digits even when the sum fits', () => {
    expect(luhnValid('00000000000')).toBe(false);
    expect(luhnValid('000000000000')).toBe(true);
  });

  it('offers only test cards that pass every check with their own brand and funding', () => {
    for (const card of testCards) {
      expect(validateCard(card.number, card.expiry, card.cvc, now).allValid).toBe(true);
      expect(detectBrand(card.number).brand).toBe(card.brand);
      expect(fundingType(card.number)).toBe(card.funding);
    }
  });
});

describe('expiry', () => {
  it.each([
    ['12 / 30', 12, 2030, true],
    ['125', 12, 2005, false],
    ['05 / 26', 5, 2026, true],
    ['04 / 26', 4, 2026, false],
    ['0526', 5, 2026, true],
  ])('%s reads as %i/%i, valid %s', (typed, month, year, valid) => {
    expect(parseExpiry(typed, now)).toMatchObject({ month, year, valid });
  });

  it.each(['13 / 30', '00 / 30', '1', '12', '12 / 3030', ''])('%s is no date', (typed) => {
    expect(parseExpiry(typed, now)).toMatchObject({ date: undefined, valid: false });
  });

  it('keeps a card of this month good through the last millisecond of its last local day', () => {
    const lastMoment = new Date(2026, 4, 31, 23, 59, 59, 999);
    expect(parseExpiry('05/26', new Date(lastMoment.getTime() - 1)).valid).toBe(true);
    expect(parseExpiry('05/26', lastMoment).valid).toBe(false);
    expect(parseExpiry('05/26', new Date(2026, 5, 1)).valid).toBe(false);
  });

  it.each([
    ['1', '1'],
    ['12', '12'],
    ['123', '12 / 3'],
    ['12/30', '12 / 30'],
    ['12 / 3099', '12 / 30'],
  ])('shows %s as "%s"', (typed, shown) => {
    expect(formatExpiry(typed)).toBe(shown);
  });
});

describe('validateCard', () => {
  it.each([
    [
      '4242 4242 4242 4242',
      '12 / 30',
      '123',
      { allValid: true, panError: '', expiryError: '', cvcError: '' },
    ],
    ['', '', '', { allValid: false, panValid: false, panError: '', expiryError: '', cvcError: '' }],
    ['4242 4242 4242 424', '12 / 30', '123', { panError: 'Visa numbers are 13 or 16 or 19 digits.' }],
    ['4242 4242 4242 4241', '12 / 30', '123', { panError: 'Card number is not valid (failed checksum).' }],
    ['3782 822463 10005', '12 / 30', '123', { panValid: true, cvcError: 'CVC must be 4 digits.' }],
    ['3782 822463 10005', '12 / 30', '1234', { allValid: true }],
    ['3782 8224 6310 0051', '12 / 30', '1234', { panError: 'American Express numbers are 15 digits.' }],
    ['5555 5555 5555 4444', '12 / 30', '1234', { cvcError: 'CVC must be 3 digits.', allValid: false }],
    ['4242 4242 4242 4242', '125', '123', { expiryError: 'Card has expired.', allValid: false }],
    ['4242 4242 4242 4242', '13 / 30', '123', { expiryError: 'Use MM/YY format.', allValid: false }],
  ])('%s, expiry %s, CVC %s', (number, expiry, cvc, expected) => {
    expect(validateCard(number, expiry, cvc, now)).toMatchObject(expected);
  });
});
