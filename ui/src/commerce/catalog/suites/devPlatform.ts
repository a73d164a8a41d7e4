import type { SuiteEntry } from '../types';

export const devPlatformSuite: SuiteEntry = {
  id: 'devplatform',
  name: 'Developer Platform',
  subtitle: 'Build, ship and run software on your own terms',
  description:
    'Source control, delivery pipelines, registries and runtimes wired to the platform identity, so every commit and deployment is signed and traceable.',
  color: '#475569',
  umbrella: 'meridel-enterprise',
  categoryIcon: 'catDevPlatform',
  products: [
    {
      name: 'ZorvCode',
      icon: 'zorvCode',
      description: 'Source control — Git hosting, code review and protected branches.',
    },
    {
      name: 'ZorvDeploy',
      icon: 'zorvDeploy',
      description: 'Continuous delivery — build pipelines, signed artefacts and progressive rollouts.',
    },
    {
      name: 'ZorvRegistry',
      icon: 'zorvRegistry',
      description: 'Artefact registry — container images, packages and software bills of materials.',
    },
    {
      name: 'ZorvFunctions',
      icon: 'zorvFunctions',
      description: 'Serverless functions — event triggers, scale to zero and regional placement.',
    },
    {
      name: 'ZorvTest',
      icon: 'zorvTest',
      description: 'Test automation — parallel runs, flaky-test detection and coverage reports.',
    },
    {
      name: 'ZorvFlags',
      icon: 'zorvFlags',
      description: 'Feature flags — targeted releases, experiments and instant kill switches.',
    },
    {
      name: 'ZorvCanvas',
      icon: 'zorvCanvas',
      description: 'Low-code apps — drag-and-drop screens, data bindings and governed publishing.',
    },
    {
      name: 'ZorvSandbox',
      icon: 'zorvSandbox',
      description: 'Preview environments — per-branch sandboxes, seeded data and automatic teardown.',
    },
  ],
};
