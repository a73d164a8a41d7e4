/** A row's life: "created" is final; "error" goes back to "submitting" on the next valid Create. */
export type RowStatus = 'idle' | 'submitting' | 'created' | 'error';

export const isLocked = (status: RowStatus) => status === 'submitting' || status === 'created';

export const MIN_PASSWORD_LENGTH = 12;
export const GENERATED_PASSWORD_LENGTH = 16;

/** Copies credentials; a clipboard that refuses is not reported, the values stay on screen. */
export function copyCredentials(text: string): void {
  navigator.clipboard.writeText(text).catch(() => undefined);
}
