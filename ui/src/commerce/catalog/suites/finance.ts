import type { SuiteEntry } from '../types';

export const financeSuite: SuiteEntry = {
  id: 'finance',
  name: 'Finance',
  subtitle: 'Close faster, spend smarter',
  description:
    'Ledger, payables, receivables, treasury and tax in one set of books, with every posting traceable to the document and the person behind it.',
  color: '#B45309',
  umbrella: 'meridel-enterprise',
  categoryIcon: 'catFinance',
  products: [
    {
      name: 'ZorvLedger',
      icon: 'zorvLedger',
      description: 'General ledger — multi-entity books, journals and real-time trial balance.',
    },
    {
      name: 'ZorvPay',
      icon: 'zorvPay',
      description: 'Accounts payable — invoice capture, approval chains and payment runs.',
    },
    {
      name: 'ZorvReceive',
      icon: 'zorvReceive',
      description: 'Accounts receivable — dunning, cash application and credit limits.',
    },
    {
      name: 'ZorvInvoice',
      icon: 'zorvInvoice',
      description: 'E-invoicing — compliant formats, network delivery and archive.',
    },
    {
      name: 'ZorvExpense',
      icon: 'zorvExpense',
      description: 'Expense management — receipt scanning, card feeds and policy checks.',
    },
    {
      name: 'ZorvTreasury',
      icon: 'zorvTreasury',
      description: 'Treasury — cash positions, bank connectivity and liquidity forecasts.',
    },
    {
      name: 'ZorvBudget',
      icon: 'zorvBudget',
      description: 'Budgeting and planning — driver-based budgets, rolling forecasts and variance analysis.',
    },
    {
      name: 'ZorvClose',
      icon: 'zorvClose',
      description: 'Financial close — checklists, reconciliations and close calendars.',
    },
    {
      name: 'ZorvTax',
      icon: 'zorvTax',
      description: 'Tax engine — indirect tax rates, filings and audit-ready reports.',
    },
    {
      name: 'ZorvAsset',
      icon: 'zorvAsset',
      description: 'Fixed assets — depreciation books, transfers and disposals.',
    },
    {
      name: 'ZorvConsolidate',
      icon: 'zorvConsolidate',
      description:
        'Group consolidation — intercompany eliminations, currency translation and group reporting.',
    },
    {
      name: 'ZorvRevenue',
      icon: 'zorvRevenue',
      description: 'Revenue recognition — contract schedules, deferrals and disclosures.',
    },
    {
      name: 'ZorvLease',
      icon: 'zorvLease',
      description: 'Lease accounting — right-of-use assets, liabilities and remeasurements.',
    },
  ],
};
