import { useCallback, useEffect, useMemo, useRef } from 'react';

export const CHECK_DELAY_MS = 350;

export type CheckOutcome<T> = { ok: true; value: T } | { ok: false; error: unknown };

/**
 * One availability check at a time, started 350 ms after the last change. A newer change, an
 * explicit cancel or unmounting clears the timer and aborts the request in flight, and the
 * outcome of a cancelled check is never delivered.
 */
export function useDelayedCheck() {
  const pending = useRef<{ timer: number; controller: AbortController } | null>(null);

  const cancel = useCallback(() => {
    if (!pending.current) return;
    window.clearTimeout(pending.current.timer);
    pending.current.controller.abort();
    pending.current = null;
  }, []);

  const schedule = useCallback(
    <T>(check: (signal: AbortSignal) => Promise<T>, settle: (outcome: CheckOutcome<T>) => void) => {
      cancel();
      const controller = new AbortController();
      const { signal } = controller;
      const timer = window.setTimeout(() => {
        check(signal).then(
          (value) => {
            if (!signal.aborted) settle({ ok: true, value });
          },
          (error: unknown) => {
            if (!signal.aborted) settle({ ok: false, error });
          },
        );
      }, CHECK_DELAY_MS);
      pending.current = { timer, controller };
    },
    [cancel],
  );

  useEffect(() => cancel, [cancel]);
  return useMemo(() => ({ schedule, cancel }), [schedule, cancel]);
}
