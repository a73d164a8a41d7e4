export type CardBrandKey =
  'visa' | 'amex' | 'mastercard' | 'discover' | 'diners' | 'jcb' | 'unionpay' | 'rupay' | 'unknown';

export interface CardBrand {
  brand: CardBrandKey;
  label: string;
  /** Whether a number's digits begin with one of the brand's prefixes. */
  test: (digits: string) => boolean;
  lengths: readonly number[];
  cvcLen: number;
  grouping: readonly number[];
}

/** Prefixes given as single values or inclusive ranges of equally long numbers. */
type Prefix = string | readonly [from: number, to: number];

function startsWithAny(prefixes: readonly Prefix[]) {
  return (digits: string) =>
    prefixes.some((prefix) => {
      if (typeof prefix === 'string') return digits.startsWith(prefix);
      const [from, to] = prefix;
      const head = Number(digits.slice(0, String(from).length));
      return digits.length >= String(from).length && head >= from && head <= to;
    });
}

const FOUR_BY_FOUR = [4, 4, 4, 4] as const;

/** Tested in this order; the first brand whose prefix begins the number wins. */
export const cardBrands: readonly CardBrand[] = [
  {
    brand: 'visa',
    label: 'Visa',
    test: startsWithAny(['4']),
    lengths: [13, 16, 19],
    cvcLen: 3,
    grouping: FOUR_BY_FOUR,
  },
  {
    brand: 'amex',
    label: 'American Express',
    test: startsWithAny(['34', '37']),
    lengths: [15],
    cvcLen: 4,
    grouping: [4, 6, 5],
  },
  {
    brand: 'mastercard',
    label: 'Mastercard',
    test: startsWithAny([
      [51, 55],
      [22, 27],
    ]),
    lengths: [16],
    cvcLen: 3,
    grouping: FOUR_BY_FOUR,
  },
  {
    brand: 'discover',
    label: 'Discover',
    test: startsWithAny(['6011', '65', [644, 649]]),
    lengths: [16, 19],
    cvcLen: 3,
    grouping: FOUR_BY_FOUR,
  },
  {
    brand: 'diners',
    label: 'Diners Club',
    test: startsWithAny([[300, 305], '36', '38']),
    lengths: [14, 16, 19],
    cvcLen: 3,
    grouping: [4, 6, 4],
  },
  {
    brand: 'jcb',
    label: 'JCB',
    test: startsWithAny(['3528', '3529', [353, 358]]),
    lengths: [16, 19],
    cvcLen: 3,
    grouping: FOUR_BY_FOUR,
  },
  {
    brand: 'unionpay',
    label: 'UnionPay',
    test: startsWithAny(['62']),
    lengths: [16, 17, 18, 19],
    cvcLen: 3,
    grouping: FOUR_BY_FOUR,
  },
  {
    brand: 'rupay',
    label: 'RuPay',
    test: startsWithAny([[5085, 5089], '6069', '607', [6081, 6089], '81', '82']),
    lengths: [16],
    cvcLen: 3,
    grouping: FOUR_BY_FOUR,
  },
];

export const unknownBrand: CardBrand = {
  brand: 'unknown',
  label: 'Card',
  test: () => false,
  lengths: [13, 14, 15, 16, 17, 18, 19],
  cvcLen: 3,
  grouping: FOUR_BY_FOUR,
};

export const digitsOf = (text: string): string => text.replace(/\D/g, '');

/** The brand of a card number, judged on its digits only. */
export function detectBrand(number: string): CardBrand {
  const digits = digitsOf(number);
  return cardBrands.find((brand) => brand.test(digits)) ?? unknownBrand;
}
