/** A name as an address part: lower case, every run of other characters one dot, no outer dots. */
export function nameToken(text: string): string {
  return text
    .toLowerCase()
    .trim()
    .replace(/[^a-z0-9]+/g, '.')
    .replace(/^\.+|\.+$/g, '');
}

/** "first.last@domain" from what is known; empty when there is nothing to suggest. */
export function suggestedEmail(firstName: string, lastName: string, domain: string): string {
  if ((!firstName && !lastName) || !domain) return '';
  const local = [nameToken(firstName), nameToken(lastName)].filter(Boolean).join('.');
  return local ? `${local}@${domain}` : '';
}
