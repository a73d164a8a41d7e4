const DASH = /[—–]/;
const PIECE_SEPARATOR = /,|;| & | and /i;
const HIGHLIGHT_COUNT = 3;

/** The short title of a description: the text before its first em or en dash. */
export function taglineFrom(description: string): string {
  return description.split(DASH)[0].trim();
}

/**
 * Up to three selling points cut from the details of a description. When the details do not
 * yield three, the short title leads so that a card never shows a lone fragment.
 */
export function highlightsFrom(description: string): string[] {
  const parts = description
    .split(DASH)
    .map((part) => part.trim())
    .filter((part) => part !== '');
  const body = (parts.length >= 2 ? parts.slice(1).join(' ') : description).replace(/\.$/, '');
  const pieces = body
    .split(PIECE_SEPARATOR)
    .map((piece) => piece.trim())
    .filter((piece) => piece.length > 2)
    .slice(0, HIGHLIGHT_COUNT);
  if (pieces.length === HIGHLIGHT_COUNT) return pieces;
  return [parts[0] ?? description, ...pieces].slice(0, HIGHLIGHT_COUNT);
}
