/** A service answer's fields: the answer itself when it is a JSON object, else no fields. */
export type WireRecord = Readonly<Record<string, unknown>>;

export function wireRecord(answer: unknown): WireRecord {
  return typeof answer === 'object' && answer !== null && !Array.isArray(answer)
    ? (answer as WireRecord)
    : {};
}

const camelCase = (snake: string) =>
  snake.replace(/_([a-z0-9])/g, (_, letter: string) => letter.toUpperCase());

/** A field by its snake_case wire name, or by the camelCase name when the snake_case one is absent. */
export function wireField(record: WireRecord, snakeName: string): unknown {
  return record[snakeName] ?? record[camelCase(snakeName)];
}

/** A text field; numbers are given as text, anything else (or nothing) as undefined. */
export function wireText(record: WireRecord, snakeName: string): string | undefined {
  const value = wireField(record, snakeName);
  if (typeof value === 'string') return value;
  return typeof value === 'number' ? String(value) : undefined;
}

/** The business error word of an answer, or undefined when it has none. */
export function wireError(record: WireRecord): string | undefined {
  const error = wireText(record, 'error');
  return error ? error : undefined;
}

/** A yes/no field: true only for true, 1 or "true". */
export function wireFlag(record: WireRecord, snakeName: string): boolean {
  const value = wireField(record, snakeName);
  return value === true || value === 1 || value === 'true';
}
