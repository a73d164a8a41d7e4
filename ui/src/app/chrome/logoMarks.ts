/**
 * The Meridel logo mark, drawn on a 64 × 64 canvas: a meridian arc crossing a rounded tile with
 * the "M" path. Each value is the inner markup of an SVG image; the icon library carries them too.
 */
export const logoMarks = {
  logoMark:
    '<defs><linearGradient id="mrd-lm" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#1E40AF"/><stop offset=".5" stop-color="#14B8A6"/><stop offset="1" stop-color="#F59E0B"/></linearGradient></defs>' +
    '<rect x="4" y="4" width="56" height="56" rx="16" fill="none" stroke="url(#mrd-lm)" stroke-width="4"/>' +
    '<path d="M18 44V21l14 14 14-14v23" fill="none" stroke="url(#mrd-lm)" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>' +
    '<circle cx="32" cy="14" r="3" fill="#F59E0B"/>',
  logoMarkSolid:
    '<defs><linearGradient id="mrd-ls" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#1E40AF"/><stop offset=".5" stop-color="#14B8A6"/><stop offset="1" stop-color="#F59E0B"/></linearGradient></defs>' +
    '<rect x="2" y="2" width="60" height="60" rx="16" fill="url(#mrd-ls)"/>' +
    '<path d="M18 44V21l14 14 14-14v23" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>' +
    '<circle cx="32" cy="13" r="3" fill="#FFFFFF" opacity=".85"/>',
  logoMarkDark:
    '<rect x="2" y="2" width="60" height="60" rx="16" fill="#0F172A"/>' +
    '<rect x="2.75" y="2.75" width="58.5" height="58.5" rx="15.25" fill="none" stroke="#1E293B" stroke-width="1.5"/>' +
    '<path d="M18 44V21l14 14 14-14v23" fill="none" stroke="#2DD4BF" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>' +
    '<circle cx="32" cy="13" r="3" fill="#FBBF24"/>',
} as const;

export type LogoMarkKey = keyof typeof logoMarks;
