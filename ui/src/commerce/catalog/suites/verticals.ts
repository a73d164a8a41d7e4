import type { SuiteEntry } from '../types';

export const verticalsSuite: SuiteEntry = {
  id: 'verticals',
  name: 'Vertical Solutions',
  subtitle: 'Industry-specific applications',
  description:
    'Applications built for the rules of one industry, from hospitals and banks to farms and ministries, each sold on its own and running on the same platform core.',
  color: '#9A3412',
  umbrella: 'vertical-solutions',
  categoryIcon: 'catVerticals',
  products: [
    {
      name: 'ZorvHealth',
      icon: 'zorvHealth',
      description: 'Health records — patient charts, e-prescribing and consent-based sharing.',
    },
    {
      name: 'ZorvBank',
      icon: 'zorvBank',
      description: 'Core banking — accounts, payments and regulatory reporting.',
    },
    {
      name: 'ZorvInsure',
      icon: 'zorvInsure',
      description: 'Insurance — policy administration, claims and underwriting rules.',
    },
    {
      name: 'ZorvGov',
      icon: 'zorvGov',
      description: 'Public services — citizen portals, permits and case management.',
    },
    {
      name: 'ZorvCampus',
      icon: 'zorvCampus',
      description: 'Education — admissions, timetables and student records.',
    },
    {
      name: 'ZorvRetail',
      icon: 'zorvRetail',
      description: 'Retail operations — store planning, merchandising and workforce forecasts.',
    },
    {
      name: 'ZorvEnergy',
      icon: 'zorvEnergy',
      description: 'Energy and utilities — meter data, outage management and grid assets.',
    },
    {
      name: 'ZorvFarm',
      icon: 'zorvFarm',
      description: 'Agriculture — field records, crop planning and harvest traceability.',
    },
    {
      name: 'ZorvLegal',
      icon: 'zorvLegal',
      description: 'Legal practice — matters, time capture and document assembly.',
    },
    {
      name: 'ZorvConstruct',
      icon: 'zorvConstruct',
      description: 'Construction — site diaries, drawings control and subcontractor payments.',
    },
    {
      name: 'ZorvHotel',
      icon: 'zorvHotel',
      description: 'Hospitality — reservations, front desk and housekeeping.',
    },
    // Also a member of the Risk & Compliance bundle: the same name and icon keep one product id.
    {
      name: 'ZorvKYC',
      icon: 'zorvKYC',
      description: 'Know your customer — identity checks, sanctions screening and ongoing due diligence.',
    },
  ],
};
