import type { SuiteEntry } from '../types';

export const operationsSuite: SuiteEntry = {
  id: 'operations',
  name: 'Operations',
  subtitle: 'Keep assets, sites and projects running',
  description:
    'Field work, maintenance, projects and facilities on one schedule, so the people on site and the people in the office see the same plan.',
  color: '#0F766E',
  umbrella: 'meridel-enterprise',
  categoryIcon: 'catOperations',
  products: [
    {
      name: 'ZorvField',
      icon: 'zorvField',
      description: 'Field service — dispatch, mobile work orders and customer sign-off.',
    },
    {
      name: 'ZorvMaintain',
      icon: 'zorvMaintain',
      description: 'Asset maintenance — preventive schedules, spare parts and downtime tracking.',
    },
    {
      name: 'ZorvProject',
      icon: 'zorvProject',
      description: 'Project delivery — plans, resources and earned-value reporting.',
    },
    {
      name: 'ZorvFacility',
      icon: 'zorvFacility',
      description: 'Facilities — space planning, desk booking and visitor management.',
    },
    {
      name: 'ZorvInspect',
      icon: 'zorvInspect',
      description: 'Inspections — digital checklists, photo evidence and corrective actions.',
    },
  ],
};
