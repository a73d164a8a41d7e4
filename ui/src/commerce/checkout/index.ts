export type { CardBrand, CardBrandKey } from './card/cardBrands';
export { cardBrands, detectBrand, unknownBrand } from './card/cardBrands';
export { formatCardNumber, lastFour, luhnValid } from './card/cardNumber';
export { EXPIRY_MAX_LENGTH, formatExpiry, parseExpiry, type ParsedExpiry } from './card/expiry';
export { fundingLabel, fundingType, type FundingType } from './card/funding';
export { testCards, type TestCard } from './card/testCards';
export { cvcDigits, validateCard, type CardCheck } from './card/validateCard';
export { BrandBadge } from './BrandBadge';
