import { useRef, useState } from 'react';

interface AutoRenewSwitchProps {
  enabled: boolean;
  /** Receives the requested value; the switch shows `enabled`, so it moves once the owner's data does. */
  onChange(enabled: boolean): Promise<unknown>;
  /** The switch's accessible name. */
  label: string;
}

export function AutoRenewSwitch({ enabled, onChange, label }: AutoRenewSwitchProps) {
  const [busy, setBusy] = useState(false);
  // A second click can arrive before the busy state has rendered; the ref sees it at once.
  const inFlight = useRef(false);

  const toggle = async () => {
    if (inFlight.current) return;
    inFlight.current = true;
    setBusy(true);
    try {
      await onChange(!enabled);
    } catch {
      // The owner reports the failure; the switch only has to leave its busy state.
    } finally {
      inFlight.current = false;
      setBusy(false);
    }
  };

  return (
    <button
      type="button"
      role="switch"
      aria-checked={enabled}
      aria-label={label}
      className="auto-renew-switch"
      disabled={busy}
      onClick={() => void toggle()}
    >
      <span className="auto-renew-knob" />
    </button>
  );
}
