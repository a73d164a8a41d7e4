export const DAY_MS = 86_400_000;

/** Midnight UTC of a year-month-day date, in ms; NaN when the text is no such date. */
export function utcMidnight(date: string): number {
  return Date.parse(`${date}T00:00:00Z`);
}

/** The clock the console pages read when they render: their figures are as of now. */
export const currentTime = (): number => Date.now();
