import type { ProductRecord } from '../catalog';
import type { PersonaFeature, PersonaKey } from './personas';

const DASHES = /[—–]/;

/** The description's short title (before the first dash or full stop) and its details. */
function splitDescription(description: string): { shortTitle: string; details: string } {
  const shortTitle = description.split(/[—–.]/)[0].trim();
  const segments = description.split(DASHES);
  const details =
    segments.length > 1
      ? segments
          .slice(1)
          .map((segment) => segment.trim())
          .join(' ')
      : description;
  return { shortTitle, details };
}

/** Persona feature lines for a product without curated ones, written from its name and description. */
export function generatedPersonaFeatures(
  product: Pick<ProductRecord, 'displayName' | 'description'>,
  persona: PersonaKey,
): PersonaFeature[] {
  const name = product.displayName;
  const { shortTitle, details } = splitDescription(product.description);
  const lines: Record<PersonaKey, [string, string][]> = {
    user: [
      [
        `${name} home`,
        `Access ${shortTitle.toLowerCase()} from a single dashboard tuned to your daily workflow.`,
      ],
      ['Quick actions', `Common ${name} tasks one tap away — no nested menus.`],
      [
        'Personal preferences',
        'Per-user theme, language, time-zone, notification settings — synced across devices.',
      ],
      ['Activity timeline', "Everything you've done — searchable, exportable, GDPR/DPDP-portable."],
      ['Mobile parity', 'Every feature available on iOS + Android with offline-first sync.'],
    ],
    manager: [
      ['Team-scope view', `See ${name} activity across your direct + dotted-line reports.`],
      ['Approval inbox', 'All pending approvals across the suite in one place; one-click approve / reject.'],
      ['Exception alerts', `${name} exceptions flagged before they become incidents.`],
      ['Coaching insights', `Per-report ${name} usage patterns suggest where to coach.`],
    ],
    admin: [
      [
        'Configuration without code',
        `Tenant-scoped ${name} rules + workflows configurable in the admin console.`,
      ],
      ['Bulk operations', `Import / export / bulk-update ${name} records with validation + rollback.`],
      ['Audit log', 'Tamper-proof log of every administrative change with full before/after diff.'],
      ['Row-level security', 'Per-tenant + per-region data isolation enforced at the database layer.'],
      ['Policy gates', details],
    ],
    dev: [
      ['REST + GraphQL APIs', `Full ${name} surface accessible via OpenAPI 3.1 + persisted GraphQL.`],
      ['Webhooks', `Subscribe to ${name} events with HMAC signing + replay-protection.`],
      ['SDKs', 'TypeScript, Python, Go and Java client libraries — generated from OpenAPI, version-pinned.'],
      ['OpenTelemetry', 'Distributed traces from your call through every service hop.'],
    ],
    super: [
      ['Multi-tenant isolation', `${name} data + identities isolated per tenant via Row-Level Security.`],
      ['Data residency', 'Choose a region; data never leaves it without an explicit cross-region policy.'],
      ['Sovereign deployment', 'Run this product on your own infrastructure with bring-your-own HSM.'],
      ['Seat reconciliation', 'Reconcile zorvbilling seat counts with actual usage; alerts on drift.'],
    ],
  };
  return lines[persona].map(([title, description]) => ({ title, description }));
}
