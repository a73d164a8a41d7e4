import type { SuiteEntry } from '../types';

export const platformCoreSuite: SuiteEntry = {
  id: 'platform-core',
  name: 'Platform Core',
  subtitle: 'The sovereign substrate under every product',
  description:
    'Nineteen foundation services that every Meridel product runs on: identity, access policy, keys, billing, events and observability. Included with every subscription, never sold on their own.',
  color: '#1E40AF',
  umbrella: 'meridel-enterprise',
  categoryIcon: 'catPlatformCore',
  products: [
    {
      name: 'ZorvIdentity',
      icon: 'zeruZO',
      description:
        'ZeruZO identity — one permanent handle per person, verified organisations and instant provisioning across every product.',
    },
    {
      name: 'ZorvSSO',
      icon: 'zorvSSO',
      description:
        'Single sign-on — OpenID Connect and SAML federation, session policy and one sign-in for every product.',
    },
    {
      name: 'ZorvAccess',
      icon: 'zorvAccess',
      description:
        'Policy Decision Point — deny-by-default authorisation, trust tiers and policy as code on every request.',
    },
    {
      name: 'ZorvVault',
      icon: 'zorvVault',
      description:
        'Secrets and keys — tenant-scoped key hierarchy, Hardware Security Module roots and automatic rotation.',
    },
    {
      name: 'ZorvMaster',
      icon: 'zorvMaster',
      description:
        'Master data — golden records, match-and-merge rules and stewardship queues shared by every suite.',
    },
    {
      name: 'ZorvShield',
      icon: 'zorvShield',
      description:
        'Threat protection — web application firewall, bot defence and anomaly detection at the edge.',
    },
    {
      name: 'ZorvObserve',
      icon: 'zorvObserve',
      description:
        'Observability and audit — OpenTelemetry traces, metrics and a tamper-proof log of every action.',
    },
    {
      name: 'ZorvBilling',
      icon: 'zizoVirured',
      description:
        'ZizoVirured billing — subscriptions, seat metering, invoices and payment collection for every product.',
    },
    {
      name: 'ZorvBridge',
      icon: 'zorvBridge',
      description:
        'API gateway and integration — rate limits, schema validation and open export formats with no lock-in.',
    },
    {
      name: 'ZorvGovernID',
      icon: 'zorvGovernID',
      description:
        'Identity governance — access reviews, separation of duties and automated joiner-mover-leaver flows.',
    },
    {
      name: 'ZorvAuthenticator',
      icon: 'zorvAuthenticator',
      description: 'Second factor — time-based one-time codes, hardware keys and passkeys for every account.',
    },
    {
      name: 'ZorvLaser',
      icon: 'zorvLaser',
      description:
        'Post-quantum cryptography — hybrid key exchange, signed artefacts and crypto-agility built in.',
    },
    {
      name: 'ZorvEvents',
      icon: 'zorvEvents',
      description:
        'Event bus — replayable streams, exactly-once delivery and ordered topics between products.',
    },
    {
      name: 'ZorvConfig',
      icon: 'zorvConfig',
      description:
        'Configuration service — tenant settings, feature flags and the product catalogue in one versioned store.',
    },
    {
      name: 'ZorvNotify',
      icon: 'zorvNotify',
      description:
        'Notifications — e-mail, push and in-app messages with per-user preferences and quiet hours.',
    },
    {
      name: 'ZorvStore',
      icon: 'zorvStore',
      description: 'Object storage — encrypted buckets, regional residency and immutable retention locks.',
    },
    {
      name: 'ZorvSearch',
      icon: 'zorvSearch',
      description:
        'Enterprise search — permission-aware results, one index across products and instant previews.',
    },
    {
      name: 'ZorvFlow',
      icon: 'zorvFlow',
      description:
        'Workflow engine — long-running processes, human approvals and retries that survive restarts.',
    },
    {
      name: 'ZorvTenant',
      icon: 'zorvTenant',
      description:
        'Tenancy and provisioning — organisation lifecycle, data residency and seat reconciliation.',
    },
  ],
};
