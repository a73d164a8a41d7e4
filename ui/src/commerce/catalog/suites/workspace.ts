import type { SuiteEntry } from '../types';

export const workspaceSuite: SuiteEntry = {
  id: 'workspace',
  name: 'Workspace',
  subtitle: 'Mail, meetings and documents, end-to-end encrypted',
  description:
    'Everything a team writes, sends and shares, encrypted end to end and never used for advertising or model training. Mail and Connect are also sold on their own.',
  color: '#1D4ED8',
  umbrella: 'meridel-enterprise',
  categoryIcon: 'catWorkspace',
  products: [
    {
      name: 'ZorvMail',
      icon: 'zorvMail',
      description: 'Encrypted mail — end-to-end encryption, custom domains and zero ads.',
    },
    {
      name: 'ZorvConnect',
      icon: 'zorvConnect',
      description: 'Meetings and chat — encrypted video calls, team channels and screen sharing.',
    },
    {
      name: 'ZorvDocs',
      icon: 'zorvDocs',
      description: 'Documents — real-time co-editing, suggestions and version history.',
    },
    {
      name: 'ZorvSheets',
      icon: 'zorvSheets',
      description: 'Spreadsheets — formulas, pivot tables and live data connections.',
    },
    {
      name: 'ZorvSlides',
      icon: 'zorvSlides',
      description: 'Presentations — brand templates, presenter view and speaker notes.',
    },
    {
      name: 'ZorvDrive',
      icon: 'zorvDrive',
      description: 'File storage — shared drives, sync clients and expiring links.',
    },
    {
      name: 'ZorvCalendar',
      icon: 'zorvCalendar',
      description: 'Calendar — scheduling assistant, room booking and time-zone aware invites.',
    },
    {
      name: 'ZorvForms',
      icon: 'zorvForms',
      description: 'Forms — surveys, registrations and automatic result sheets.',
    },
    {
      name: 'ZorvWiki',
      icon: 'zorvWiki',
      description: 'Team wiki — knowledge spaces, page templates and verified answers.',
    },
    {
      name: 'ZorvSign',
      icon: 'zorvSign',
      description: 'Electronic signatures — signing workflows, qualified signatures and sealed audit trails.',
    },
  ],
};
