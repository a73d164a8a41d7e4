import type { CheckStatus } from './wizardState';

const badges: Record<Exclude<CheckStatus, 'idle'>, string> = {
  checking: 'Checking…',
  available: '✓ Available',
  taken: '✗ Taken',
  invalid: 'Invalid',
};

/** The pill at the right edge of a checked field; nothing while idle. */
export function AvailabilityBadge({ status }: { status: CheckStatus }) {
  if (status === 'idle') return null;
  return <span className={`availability-badge is-${status}`}>{badges[status]}</span>;
}
