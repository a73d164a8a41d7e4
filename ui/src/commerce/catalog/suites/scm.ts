import type { SuiteEntry } from '../types';

export const scmSuite: SuiteEntry = {
  id: 'scm',
  name: 'Supply Chain',
  subtitle: 'Source, stock and ship with confidence',
  description:
    'Procurement, inventory, warehousing and logistics on one ledger of goods, so every order can be traced from supplier to doorstep.',
  color: '#059669',
  umbrella: 'meridel-enterprise',
  categoryIcon: 'catSCM',
  products: [
    {
      name: 'ZorvProcure',
      icon: 'zorvProcure',
      description: 'Procurement — requisitions, purchase orders and three-way matching.',
    },
    {
      name: 'ZorvSupplier',
      icon: 'zorvSupplier',
      description: 'Supplier management — onboarding, scorecards and risk ratings.',
    },
    {
      name: 'ZorvInventory',
      icon: 'zorvInventory',
      description: 'Inventory — stock levels, reorder points and lot tracking across sites.',
    },
    {
      name: 'ZorvWarehouse',
      icon: 'zorvWarehouse',
      description: 'Warehouse management — put-away, pick paths and cycle counts.',
    },
    {
      name: 'ZorvFleet',
      icon: 'zorvFleet',
      description: 'Fleet management — vehicles, drivers and maintenance schedules.',
    },
    {
      name: 'ZorvFreight',
      icon: 'zorvFreight',
      description: 'Transport management — carrier booking, route planning and freight audit.',
    },
    {
      name: 'ZorvPlan',
      icon: 'zorvPlan',
      description: 'Demand planning — forecasts, supply plans and scenario comparisons.',
    },
    {
      name: 'ZorvTrace',
      icon: 'zorvTrace',
      description: 'Traceability — batch genealogy, recalls and chain-of-custody records.',
    },
    {
      name: 'ZorvOrder',
      icon: 'zorvOrder',
      description: 'Order management — orchestration, allocation and delivery promises.',
    },
    {
      name: 'ZorvReturns',
      icon: 'zorvReturns',
      description: 'Returns — authorisations, inspection and refurbishment flows.',
    },
    {
      name: 'ZorvCustoms',
      icon: 'zorvCustoms',
      description: 'Trade compliance — tariff codes, customs declarations and export controls.',
    },
  ],
};
