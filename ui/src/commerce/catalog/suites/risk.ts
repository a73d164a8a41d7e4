import type { SuiteEntry } from '../types';

export const riskSuite: SuiteEntry = {
  id: 'risk',
  name: 'Risk & Compliance',
  subtitle: 'Prove control, every day',
  description:
    'Policies, controls, audits and privacy requests in one system of record, with evidence collected from the platform itself instead of screenshots.',
  color: '#DC2626',
  umbrella: 'meridel-enterprise',
  categoryIcon: 'catRisk',
  products: [
    {
      name: 'ZorvComply',
      icon: 'zorvComply',
      description: 'Compliance management — control libraries, evidence collection and framework mapping.',
    },
    {
      name: 'ZorvPolicy',
      icon: 'zorvPolicy',
      description: 'Policy lifecycle — drafting, attestation campaigns and version history.',
    },
    {
      name: 'ZorvRisk',
      icon: 'zorvRisk',
      description: 'Enterprise risk — risk registers, heat maps and treatment plans.',
    },
    {
      name: 'ZorvAudit',
      icon: 'zorvAudit',
      description: 'Internal audit — audit plans, fieldwork papers and findings tracking.',
    },
    {
      name: 'ZorvPrivacy',
      icon: 'zorvPrivacy',
      description: 'Privacy operations — records of processing, subject requests and consent logs.',
    },
    {
      name: 'ZorvWhistle',
      icon: 'zorvWhistle',
      description: 'Speak-up channel — anonymous reports, case handling and retaliation safeguards.',
    },
    {
      name: 'ZorvContinuity',
      icon: 'zorvContinuity',
      description: 'Business continuity — impact analyses, recovery plans and crisis drills.',
    },
    {
      name: 'ZorvKYC',
      icon: 'zorvKYC',
      description: 'Know your customer — identity checks, sanctions screening and ongoing due diligence.',
    },
  ],
};
