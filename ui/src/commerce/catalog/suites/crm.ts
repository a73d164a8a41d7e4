import type { SuiteEntry } from '../types';

export const crmSuite: SuiteEntry = {
  id: 'crm',
  name: 'Customer Experience',
  subtitle: 'Win, serve and keep customers',
  description:
    'Sales, service and marketing on one customer record, from the first lead to the tenth renewal, with every conversation kept in your own tenant.',
  color: '#0E7490',
  umbrella: 'meridel-enterprise',
  categoryIcon: 'catCRM',
  products: [
    {
      name: 'ZorvSales',
      icon: 'zorvSales',
      description: 'Sales automation — accounts, opportunities and forecasts your team keeps up to date.',
    },
    {
      name: 'ZorvLeads',
      icon: 'zorvLeads',
      description: 'Lead management — capture, scoring and routing to the right seller in seconds.',
    },
    {
      name: 'ZorvPipeline',
      icon: 'zorvPipeline',
      description: 'Pipeline board — stages, deal health and next steps at a glance.',
    },
    {
      name: 'ZorvQuote',
      icon: 'zorvQuote',
      description: 'Configure, price, quote — price books, discount approvals and signed proposals.',
    },
    {
      name: 'ZorvCampaign',
      icon: 'zorvCampaign',
      description: 'Campaign studio — segments, multi-channel journeys and consent-aware sends.',
    },
    {
      name: 'ZorvContact',
      icon: 'zorvContact',
      description: 'Contact centre — unified inbox, call routing and case history in one view.',
    },
    {
      name: 'ZorvService',
      icon: 'zorvService',
      description: 'Customer service — cases, entitlements and service-level timers that escalate on time.',
    },
    {
      name: 'ZorvLoyalty',
      icon: 'zorvLoyalty',
      description: 'Loyalty programmes — points, tiers and rewards across every channel.',
    },
    {
      name: 'ZorvPartner',
      icon: 'zorvPartner',
      description: 'Partner relationships — deal registration, co-selling and partner portals.',
    },
    {
      name: 'ZorvSurvey',
      icon: 'zorvSurvey',
      description: 'Customer feedback — surveys, Net Promoter Score and sentiment trends.',
    },
    {
      name: 'ZorvVoice',
      icon: 'zorvVoice',
      description: 'Cloud telephony — click-to-call, call recording and live transcription.',
    },
    {
      name: 'ZorvJourney',
      icon: 'zorvJourney',
      description: 'Customer journeys — lifecycle maps, health scores and churn alerts.',
    },
  ],
};
