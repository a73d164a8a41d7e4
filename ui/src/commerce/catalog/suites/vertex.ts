import type { SuiteEntry } from '../types';

export const vertexSuite: SuiteEntry = {
  id: 'vertex',
  name: 'Vertex Privacy',
  subtitle: 'Personal security for people and families',
  description:
    'The protections large organisations rely on, packaged for one person or one household: passwords, private browsing, backups and identity monitoring under a single subscription.',
  color: '#9333EA',
  umbrella: 'vertical-solutions',
  categoryIcon: 'catVertex',
  products: [
    {
      name: 'ZorvGuard',
      icon: 'zorvGuard',
      description: 'Private network — encrypted tunnel, tracker blocking and public Wi-Fi protection.',
    },
    {
      name: 'ZorvPass',
      icon: 'zorvPass',
      description: 'Password manager — passkeys, breach alerts and secure sharing.',
    },
    {
      name: 'ZorvFamily',
      icon: 'zorvFamily',
      description: 'Family safety — shared vaults, location check-ins and age-appropriate filters.',
    },
    {
      name: 'ZorvIDWatch',
      icon: 'zorvIDWatch',
      description: 'Identity monitoring — dark-web scans, credit alerts and recovery help.',
    },
    {
      name: 'ZorvBackup',
      icon: 'zorvBackup',
      description: 'Personal backup — encrypted device backups, version history and one-click restore.',
    },
    {
      name: 'ZorvBrowse',
      icon: 'zorvBrowse',
      description: 'Private browser — no tracking, fingerprint protection and isolated tabs.',
    },
    {
      name: 'ZorvAlias',
      icon: 'zorvAlias',
      description: 'E-mail aliases — disposable addresses, spam shields and reply masking.',
    },
    {
      name: 'ZorvLocker',
      icon: 'zorvLocker',
      description: 'Document locker — passports, certificates and medical records kept encrypted.',
    },
  ],
};
