/** Platform colours the drawings may use; kept upper-case so the library compares them exactly. */
export const blue = '#1E40AF';
export const teal = '#14B8A6';
export const orange = '#F59E0B';
export const sky = '#3B82F6';
export const mint = '#2DD4BF';
export const sun = '#FCD34D';
export const navy = '#0F172A';
export const white = '#FFFFFF';
export const deepBlue = '#1E3A8A';
export const paleBlue = '#BFDBFE';
export const deepTeal = '#0F766E';
export const paleTeal = '#CCFBF1';
export const gold = '#FBBF24';
export const amber = '#D97706';
export const paleGold = '#FEF3C7';
export const grey100 = '#F1F5F9';
export const grey200 = '#E2E8F0';
export const grey300 = '#CBD5E1';
export const grey400 = '#94A3B8';
export const grey500 = '#64748B';
export const grey600 = '#475569';
export const grey700 = '#334155';
export const grey800 = '#1E293B';

/** Suite accent colours, allowed as accents beside the platform colours. */
export const cyan = '#0E7490';
export const violet = '#7C3AED';
export const green = '#059669';
export const bronze = '#B45309';
export const red = '#DC2626';
export const indigo = '#6366F1';
export const rose = '#BE185D';
export const royal = '#1D4ED8';
export const rust = '#9A3412';
export const purple = '#9333EA';
export const brown = '#7C2D12';

/** Every colour a drawing may name. */
export const allowedColours: ReadonlySet<string> = new Set([
  blue,
  teal,
  orange,
  sky,
  mint,
  sun,
  navy,
  white,
  deepBlue,
  paleBlue,
  deepTeal,
  paleTeal,
  gold,
  amber,
  paleGold,
  grey100,
  grey200,
  grey300,
  grey400,
  grey500,
  grey600,
  grey700,
  grey800,
  cyan,
  violet,
  green,
  bronze,
  red,
  indigo,
  rose,
  royal,
  rust,
  purple,
  brown,
]);
