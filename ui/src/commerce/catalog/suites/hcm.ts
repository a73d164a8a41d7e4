import type { SuiteEntry } from '../types';

export const hcmSuite: SuiteEntry = {
  id: 'hcm',
  name: 'People & HR',
  subtitle: 'Hire, pay and grow your people',
  description:
    'The whole employee lifecycle on one identity: recruiting, onboarding, payroll, time, leave, performance and learning, with personal data isolated per tenant and region.',
  color: '#7C3AED',
  umbrella: 'meridel-enterprise',
  categoryIcon: 'catHCM',
  products: [
    {
      name: 'ZorvPeople',
      icon: 'zorvPeople',
      description: 'Core HR — employee records, org charts and self-service for every worker.',
    },
    {
      name: 'ZorvRecruit',
      icon: 'zorvRecruit',
      description: 'Applicant tracking — job posts, structured interviews and auditable hiring decisions.',
    },
    {
      name: 'ZorvOnboard',
      icon: 'zorvOnboard',
      description: 'Onboarding — day-one accounts, equipment tasks and guided first weeks.',
    },
    {
      name: 'ZorvPayroll',
      icon: 'zorvPayroll',
      description: 'Payroll — multi-country pay runs, statutory filings and payslips.',
    },
    {
      name: 'ZorvTime',
      icon: 'zorvTime',
      description: 'Time and attendance — clock-in, timesheets and overtime rules.',
    },
    {
      name: 'ZorvLeave',
      icon: 'zorvLeave',
      description: 'Leave management — balances, holiday calendars and one-tap requests.',
    },
    {
      name: 'ZorvPerform',
      icon: 'zorvPerform',
      description: 'Performance — goals, continuous feedback and calibrated reviews.',
    },
    {
      name: 'ZorvLearn',
      icon: 'zorvLearn',
      description: 'Learning — courses, certifications and skills paths for every role.',
    },
    {
      name: 'ZorvBenefits',
      icon: 'zorvBenefits',
      description: 'Benefits — enrolment windows, carrier feeds and total-reward statements.',
    },
    {
      name: 'ZorvShift',
      icon: 'zorvShift',
      description: 'Shift scheduling — rosters, shift swaps and labour-law checks.',
    },
    {
      name: 'ZorvTalent',
      icon: 'zorvTalent',
      description: 'Talent and succession — nine-box grids, career paths and internal mobility.',
    },
  ],
};
