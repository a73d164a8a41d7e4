// Letters and digits that read alike (l, o, I, O, 0, 1) are left out: passwords are read aloud and retyped.
export const passwordClasses = {
  lower: 'abcdefghijkmnpqrstuvwxyz',
  upper: 'ABCDEFGHJKLMNPQRSTUVWXYZ',
  digit: '23456789',
  symbol: '!@#$%^&*-_=+?',
} as const;

const fullSet =
  passwordClasses.lower + passwordClasses.upper + passwordClasses.digit + passwordClasses.symbol;

function randomBelow(bound: number): number {
  return crypto.getRandomValues(new Uint32Array(1))[0] % bound;
}

const pick = (set: string) => set[randomBelow(set.length)];

/** A password of 12 to 30 characters with at least one character of each class, in random order. */
export function generatePassword(length = 16): string {
  const size = Math.min(30, Math.max(12, length));
  const chars = [
    pick(passwordClasses.lower),
    pick(passwordClasses.upper),
    pick(passwordClasses.digit),
    pick(passwordClasses.symbol),
  ];
  while (chars.length < size) chars.push(pick(fullSet));
  for (let position = chars.length - 1; position > 0; position--) {
    const other = randomBelow(position + 1);
    [chars[position], chars[other]] = [chars[other], chars[position]];
  }
  return chars.join('');
}
