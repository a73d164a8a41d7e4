export interface BundleKpi {
  /** A short figure: a percentage, a duration, a count. */
  metric: string;
  label: string;
  detail: string;
}

export interface BundlePageContent {
  /** The lead sentence of the bundle page. */
  oneLiner: string;
  kpis: BundleKpi[];
  trustPills: string[];
}

/** The assurances every business bundle carries. */
export const sharedTrustPills = [
  'Row-Level Security on every record',
  'Tamper-proof audit log',
  'OPA policy gates · deny-by-default',
  'OpenTelemetry traces end-to-end',
  'SOC 2 Type II · ISO 27001 · GDPR · DPDP',
  '99.95% uptime SLA',
  'PQC-ready key management',
  'Sovereign deployment available',
];

/** What a bundle page shows when the bundle has no content of its own. */
export const defaultTrustPills = [
  'Row-Level Security on every record',
  'Tamper-proof audit log',
  'OPA policy gates',
  'OpenTelemetry observable',
  '99.95% uptime SLA',
];

/** Marketing content of each bundle page, keyed by bundle product id. */
export const bundlePageContent: Readonly<Record<string, BundlePageContent>> = {
  'bundle.crm': {
    oneLiner:
      'Give sales, service and marketing one customer record, so nobody asks a customer the same question twice.',
    kpis: [
      { metric: '+23%', label: 'Win rate', detail: 'Deals scored and routed on live pipeline health.' },
      {
        metric: '−38%',
        label: 'Time to resolve',
        detail: 'Cases arrive with the full customer history attached.',
      },
      {
        metric: '1',
        label: 'Customer record',
        detail: 'Sales, service and marketing read and write the same account.',
      },
      {
        metric: '<5 min',
        label: 'Activation',
        detail: 'One subscription code turns on all twelve products.',
      },
    ],
    trustPills: sharedTrustPills,
  },
  'bundle.hcm': {
    oneLiner:
      'Run the whole employee lifecycle from one record, from the first interview to the farewell payslip.',
    kpis: [
      {
        metric: '−45%',
        label: 'Time to hire',
        detail: 'Structured interviews and offers signed in the same flow.',
      },
      {
        metric: 'Day 1',
        label: 'Productive new hires',
        detail: 'Accounts, equipment and training ready before arrival.',
      },
      {
        metric: '99.9%',
        label: 'Payroll accuracy',
        detail: 'Time, leave and benefits flow into pay runs without re-keying.',
      },
      { metric: '0', label: 'Spreadsheets', detail: 'Every people process lives in one audited system.' },
    ],
    trustPills: sharedTrustPills,
  },
  'bundle.scm': {
    oneLiner: 'See every order, pallet and truck on one ledger of goods, from supplier to doorstep.',
    kpis: [
      { metric: '−27%', label: 'Inventory carried', detail: 'Demand plans set reorder points per site.' },
      {
        metric: '98.6%',
        label: 'On-time delivery',
        detail: 'Carrier booking and route planning in one place.',
      },
      { metric: '4 h', label: 'Recall trace', detail: 'Batch genealogy from raw material to customer.' },
      { metric: '1', label: 'Ledger of goods', detail: 'Procurement, stock and freight share one record.' },
    ],
    trustPills: sharedTrustPills,
  },
  'bundle.finance': {
    oneLiner:
      'Close the books in days, with every figure traceable to the document and the person behind it.',
    kpis: [
      {
        metric: '3 days',
        label: 'Month-end close',
        detail: 'Checklists and reconciliations run continuously.',
      },
      {
        metric: '−62%',
        label: 'Manual journals',
        detail: 'Payables, receivables and expenses post themselves.',
      },
      { metric: '100%', label: 'Traceable postings', detail: 'Every line links to its source document.' },
      { metric: '40+', label: 'Tax regimes', detail: 'Indirect tax rates and filings kept current for you.' },
    ],
    trustPills: sharedTrustPills,
  },
  'bundle.risk': {
    oneLiner:
      'Prove control every day with evidence the platform collects for you, not screenshots taken the week before the audit.',
    kpis: [
      {
        metric: '−70%',
        label: 'Audit preparation',
        detail: 'Evidence is gathered continuously from the platform.',
      },
      {
        metric: '12',
        label: 'Frameworks mapped',
        detail: 'One control satisfies every framework that asks for it.',
      },
      {
        metric: '30 days',
        label: 'Privacy requests',
        detail: 'Subject requests tracked to the legal deadline.',
      },
      { metric: '24/7', label: 'Sanctions screening', detail: 'Customers re-screened as lists change.' },
    ],
    trustPills: sharedTrustPills,
  },
  'bundle.data': {
    oneLiner: 'Turn your data into answers and models without a single record leaving your tenant.',
    kpis: [
      {
        metric: '0',
        label: 'Data exits',
        detail: 'Queries, training and the assistant all run in your tenant.',
      },
      {
        metric: '10×',
        label: 'Faster discovery',
        detail: 'Every dataset catalogued with its owner and lineage.',
      },
      {
        metric: '100%',
        label: 'Cited answers',
        detail: 'The assistant shows the sources behind every reply.',
      },
      {
        metric: '<1 s',
        label: 'Dashboard refresh',
        detail: 'Streaming data lands in reports as it happens.',
      },
    ],
    trustPills: sharedTrustPills,
  },
  'bundle.commerce': {
    oneLiner: 'Sell online, in the marketplace and at the till from one catalogue and one stock figure.',
    kpis: [
      {
        metric: '+18%',
        label: 'Checkout conversion',
        detail: 'One-page payments with built-in fraud scoring.',
      },
      {
        metric: '1',
        label: 'Stock figure',
        detail: 'Store, web and marketplace draw on the same inventory.',
      },
      { metric: 'Offline', label: 'Point of sale', detail: 'Tills keep selling when the network does not.' },
      { metric: '<5 min', label: 'Activation', detail: 'All six products live with one subscription code.' },
    ],
    trustPills: sharedTrustPills,
  },
  'bundle.operations': {
    oneLiner:
      'Put the field, the workshop and the office on the same schedule, so every job starts with the right parts.',
    kpis: [
      {
        metric: '−31%',
        label: 'Unplanned downtime',
        detail: 'Preventive schedules driven by real asset usage.',
      },
      { metric: '+22%', label: 'Jobs per technician', detail: 'Smarter dispatch and mobile work orders.' },
      {
        metric: '100%',
        label: 'Inspection evidence',
        detail: 'Photos and signatures attached to every checklist.',
      },
      { metric: '1', label: 'Shared plan', detail: 'Projects, sites and crews on one calendar.' },
    ],
    trustPills: sharedTrustPills,
  },
  'bundle.workspace': {
    oneLiner: 'Write, share and meet in a workspace that never reads your documents for ads or training.',
    kpis: [
      {
        metric: '0',
        label: 'Ads or training',
        detail: 'Your content is never scanned for advertising or models.',
      },
      { metric: 'E2EE', label: 'Encrypted sharing', detail: 'Documents and files encrypted end to end.' },
      {
        metric: '8',
        label: 'Apps, one account',
        detail: 'Docs, sheets, slides, drive, calendar, forms, wiki and signatures.',
      },
      {
        metric: '<5 min',
        label: 'Migration start',
        detail: 'Import files and calendars from your current provider.',
      },
    ],
    trustPills: sharedTrustPills,
  },
  'bundle.devplatform': {
    oneLiner: 'Ship from commit to production with every artefact signed and every deployment traceable.',
    kpis: [
      { metric: '4×', label: 'Deploy frequency', detail: 'Progressive rollouts with automatic rollback.' },
      { metric: '100%', label: 'Signed artefacts', detail: 'Software bills of materials for every build.' },
      { metric: '−55%', label: 'Lead time', detail: 'Preview environments for every branch.' },
      {
        metric: '0',
        label: 'Shared secrets',
        detail: 'Pipelines use platform identity instead of stored keys.',
      },
    ],
    trustPills: sharedTrustPills,
  },
  'bundle.itsm': {
    oneLiner:
      'Resolve, change and track IT services in one flow that already knows your people and products.',
    kpis: [
      {
        metric: '−42%',
        label: 'Mean time to restore',
        detail: 'On-call, war rooms and service maps in one place.',
      },
      {
        metric: '35%',
        label: 'Self-service deflection',
        detail: 'Answers and requests handled in the portal.',
      },
      { metric: '−60%', label: 'Failed changes', detail: 'Risk scoring before every change goes live.' },
      {
        metric: '1',
        label: 'Configuration record',
        detail: 'Discovered assets linked to the services they run.',
      },
    ],
    trustPills: sharedTrustPills,
  },
  'bundle.vertex': {
    oneLiner: 'Give yourself and your household the protection large organisations pay millions for.',
    kpis: [
      { metric: '8', label: 'Protections', detail: 'Network, passwords, backups, identity and more.' },
      { metric: '$5', label: 'Per person', detail: 'One low monthly price, every app included.' },
      { metric: '0', label: 'Trackers', detail: 'Browsing and e-mail shielded from profiling.' },
      { metric: '24 h', label: 'Recovery help', detail: 'A specialist on call if your identity is misused.' },
    ],
    trustPills: [
      'No ads, no tracking',
      'End-to-end encrypted vaults',
      'Family sharing included',
      'Cancel any time',
      'Your data never sold',
    ],
  },
  'bundle.hearthly': {
    oneLiner:
      'Twenty-nine everyday apps for the whole household behind one account, with nothing sold to advertisers.',
    kpis: [
      {
        metric: '29',
        label: 'Everyday apps',
        detail: 'Photos, money, health, home and family in one place.',
      },
      { metric: '$5', label: 'Per person', detail: 'Every app included for one monthly price.' },
      { metric: '0', label: 'Ads', detail: 'No advertising and no data sold, ever.' },
      { metric: '1', label: 'Account', detail: 'Sign in once and every app is ready.' },
    ],
    trustPills: [
      'No ads, ever',
      'Your data stays yours',
      'Private by default',
      'One account for the family',
      'Works offline',
    ],
  },
};
