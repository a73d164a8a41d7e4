import { deployment } from '../../app/deployment';
import pricing from '../../../../contracts/pricing.json';
import type { BundleDefinition } from './types';

// Seat prices live in the price table that the platform prices orders from as well.
const seatPrices = pricing.bundleSeatPricesMonthly;

const activationAddress = (host: string) => `https://${host}.${deployment.platformDomain}`;

/** The suites sold as one subscription, keyed by suite id. */
export const bundleDefinitions: Readonly<Record<string, BundleDefinition>> = {
  crm: {
    productId: 'bundle.crm',
    displayName: 'Customer Experience Suite',
    tagline: 'Sales, service and marketing on one customer record',
    description:
      'Every customer-facing team on the same record: leads, pipeline, quotes, campaigns, contact centre, service cases, loyalty and feedback, activated together with one subscription code.',
    icon: 'catCRM',
    launchUrl: activationAddress('crm'),
    seatPriceMonthly: seatPrices['bundle.crm'],
    defaultTier: 'team',
    audience: 'b2b',
  },
  hcm: {
    productId: 'bundle.hcm',
    displayName: 'People & HR Suite',
    tagline: 'The whole employee lifecycle, hire to retire',
    description:
      'Core HR, recruiting, onboarding, payroll, time, leave, performance, learning, benefits, scheduling and succession on one employee record, with personal data kept in your region.',
    icon: 'catHCM',
    launchUrl: activationAddress('people'),
    seatPriceMonthly: seatPrices['bundle.hcm'],
    defaultTier: 'team',
    audience: 'b2b',
  },
  scm: {
    productId: 'bundle.scm',
    displayName: 'Supply Chain Suite',
    tagline: 'From supplier to doorstep, traced end to end',
    description:
      'Procurement, suppliers, inventory, warehousing, fleet, freight, planning, traceability, orders, returns and customs on one ledger of goods.',
    icon: 'catSCM',
    launchUrl: activationAddress('supply'),
    seatPriceMonthly: seatPrices['bundle.scm'],
    defaultTier: 'team',
    audience: 'b2b',
  },
  finance: {
    productId: 'bundle.finance',
    displayName: 'Finance Suite',
    tagline: 'One set of books, closed in days not weeks',
    description:
      'Ledger, payables, receivables, e-invoicing, expenses, treasury, planning, close, tax, assets, consolidation, revenue and leases, with every posting traceable to its source.',
    icon: 'catFinance',
    launchUrl: activationAddress('finance'),
    seatPriceMonthly: seatPrices['bundle.finance'],
    defaultTier: 'team',
    audience: 'b2b',
  },
  risk: {
    productId: 'bundle.risk',
    displayName: 'Risk & Compliance Suite',
    tagline: 'Continuous compliance with evidence collected for you',
    description:
      'Controls, policies, risk registers, internal audit, privacy operations, speak-up, continuity and customer due diligence in one system of record that auditors can read directly.',
    icon: 'catRisk',
    launchUrl: activationAddress('grc'),
    seatPriceMonthly: seatPrices['bundle.risk'],
    defaultTier: 'team',
    audience: 'b2b',
  },
  data: {
    productId: 'bundle.data',
    displayName: 'Data & AI Suite',
    tagline: 'Governed data and responsible AI inside your tenant',
    description:
      'Lake, pipelines, catalogue, SQL, dashboards, machine learning, an assistant, vector search, streaming, quality, lineage and notebooks under one access policy, with no data leaving your tenant.',
    icon: 'catData',
    launchUrl: activationAddress('data'),
    seatPriceMonthly: seatPrices['bundle.data'],
    defaultTier: 'team',
    audience: 'b2b',
  },
  commerce: {
    productId: 'bundle.commerce',
    displayName: 'Commerce Suite',
    tagline: 'Storefront to till on one catalogue',
    description:
      'Online store, checkout, marketplace, promotions, subscriptions and point of sale sharing one catalogue, one stock figure and one payment flow.',
    icon: 'catCommerce',
    launchUrl: activationAddress('commerce'),
    seatPriceMonthly: seatPrices['bundle.commerce'],
    defaultTier: 'team',
    audience: 'both',
  },
  operations: {
    productId: 'bundle.operations',
    displayName: 'Operations Suite',
    tagline: 'Field, assets, projects and sites on one schedule',
    description:
      'Field service, maintenance, project delivery, facilities and inspections, so the people on site and the people in the office work from the same plan.',
    icon: 'catOperations',
    launchUrl: activationAddress('ops'),
    seatPriceMonthly: seatPrices['bundle.operations'],
    defaultTier: 'team',
    audience: 'b2b',
  },
  workspace: {
    productId: 'bundle.workspace',
    displayName: 'Workspace Suite',
    tagline: 'Documents, files and calendars, encrypted end to end',
    description:
      'Documents, spreadsheets, presentations, drive, calendar, forms, wiki and signatures for the whole team, never scanned for advertising or model training. Mail and Connect are sold on their own.',
    icon: 'catWorkspace',
    launchUrl: activationAddress('workspace'),
    seatPriceMonthly: seatPrices['bundle.workspace'],
    defaultTier: 'team',
    audience: 'both',
  },
  devplatform: {
    productId: 'bundle.devplatform',
    displayName: 'Developer Platform Suite',
    tagline: 'Code to production with every step signed',
    description:
      'Source control, delivery pipelines, registry, functions, tests, feature flags, low-code apps and preview environments wired to the platform identity.',
    icon: 'catDevPlatform',
    launchUrl: activationAddress('dev'),
    seatPriceMonthly: seatPrices['bundle.devplatform'],
    defaultTier: 'team',
    audience: 'b2b',
  },
  itsm: {
    productId: 'bundle.itsm',
    displayName: 'IT Service Management Suite',
    tagline: 'Service desk to change board in one flow',
    description:
      'Service desk, incident response, change management and the configuration database, tied to the identities and products your organisation already runs.',
    icon: 'catITSM',
    launchUrl: activationAddress('itsm'),
    seatPriceMonthly: seatPrices['bundle.itsm'],
    defaultTier: 'team',
    audience: 'b2b',
  },
  vertex: {
    productId: 'bundle.vertex',
    displayName: 'Vertex Privacy Plus',
    tagline: 'Personal security for you and your household',
    description:
      'Private network, passwords, family safety, identity monitoring, backups, a private browser, e-mail aliases and a document locker for one low price per person.',
    icon: 'catVertex',
    launchUrl: activationAddress('vertex'),
    seatPriceMonthly: seatPrices['bundle.vertex'],
    defaultTier: 'team',
    audience: 'b2c',
  },
  hearthly: {
    productId: 'bundle.hearthly',
    displayName: 'Vuvuva One',
    tagline: 'Twenty-nine everyday apps, one account, no ads',
    description:
      'Photos, notes, budgets, health, music, maps, the family calendar and twenty-two more everyday apps behind one Vuvuva account, with nothing sold to advertisers.',
    icon: 'catHearthly',
    launchUrl: activationAddress('vuvuva'),
    seatPriceMonthly: seatPrices['bundle.hearthly'],
    defaultTier: 'team',
    audience: 'b2c',
  },
};

/** Products sold on their own although their suite is sold as a bundle, by suite id. */
export const bundleExclusions: Readonly<Record<string, ReadonlySet<string>>> = {
  workspace: new Set(['ZorvMail', 'ZorvConnect']),
};
