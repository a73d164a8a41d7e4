import type { SuiteEntry } from '../types';

export const itsmSuite: SuiteEntry = {
  id: 'itsm',
  name: 'IT Service Management',
  subtitle: 'Run IT as a service',
  description:
    'Service desk, incidents, changes and the configuration database in one place, tied to the identities and products your organisation already runs.',
  color: '#1E3A8A',
  umbrella: 'meridel-enterprise',
  categoryIcon: 'catITSM',
  products: [
    {
      name: 'ZorvSupport',
      icon: 'zorvSupport',
      description: 'Service desk — self-service portal, ticket queues and service-level targets.',
    },
    {
      name: 'ZorvIncident',
      icon: 'zorvIncident',
      description: 'Incident response — on-call rotations, war rooms and post-incident reviews.',
    },
    {
      name: 'ZorvChange',
      icon: 'zorvChange',
      description: 'Change management — risk-scored changes, approval boards and freeze windows.',
    },
    {
      name: 'ZorvCMDB',
      icon: 'zorvCMDB',
      description: 'Configuration database — discovered assets, service maps and dependency views.',
    },
  ],
};
