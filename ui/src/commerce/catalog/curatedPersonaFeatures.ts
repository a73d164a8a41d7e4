export type CuratedPersonaKey = 'user' | 'manager' | 'admin' | 'dev' | 'super';

export interface CuratedFeature {
  title: string;
  description: string;
}

type CuratedEntry = Readonly<Record<CuratedPersonaKey, CuratedFeature[]>>;

/**
 * Hand-written persona features for the People & HR products, keyed by compact product key (the
 * product id in lower case without hyphens). Every entry covers all five personas.
 */
export const curatedPersonaFeatures: Readonly<Record<string, CuratedEntry>> = {
  zorvpeople: {
    user: [
      {
        title: 'My profile',
        description:
          'Update address, bank details and emergency contacts yourself, with changes approved in hours.',
      },
      { title: 'Org chart', description: 'Find anyone by name, team or skill and see who they work with.' },
      {
        title: 'Documents',
        description: 'Contracts, letters and policies you have signed, always one click away.',
      },
    ],
    manager: [
      {
        title: 'Team roster',
        description: 'Headcount, contracts and upcoming anniversaries for everyone who reports to you.',
      },
      {
        title: 'Change requests',
        description: 'Propose promotions, transfers and pay changes with the approvals routed for you.',
      },
    ],
    admin: [
      {
        title: 'Employee records',
        description: 'Effective-dated history of every job, pay and location change.',
      },
      {
        title: 'Custom fields',
        description: 'Add country-specific fields without code, each with its own access rule.',
      },
      {
        title: 'Mass changes',
        description: 'Reorganise hundreds of positions at once with preview and rollback.',
      },
    ],
    dev: [
      {
        title: 'Worker API',
        description: 'Read and update workers through versioned REST endpoints with field-level scopes.',
      },
      {
        title: 'Lifecycle events',
        description: 'Subscribe to hire, move and leave events to drive your own systems.',
      },
    ],
    super: [
      {
        title: 'Regional residency',
        description: 'Personal data stays in the region where each employee works.',
      },
      {
        title: 'Entity structure',
        description: 'Model legal entities, cost centres and reporting lines per tenant.',
      },
    ],
  },
  zorvrecruit: {
    user: [
      {
        title: 'Internal jobs',
        description: 'Browse open roles and apply internally without telling your manager first.',
      },
      { title: 'Referrals', description: 'Refer a friend in two taps and follow their progress.' },
    ],
    manager: [
      {
        title: 'Hiring requests',
        description: 'Open a requisition with budget checks and approval built in.',
      },
      {
        title: 'Scorecards',
        description: 'Structured interview kits so every candidate is judged on the same criteria.',
      },
      {
        title: 'Offer builder',
        description: 'Compose offers from approved pay bands and send them for e-signature.',
      },
    ],
    admin: [
      { title: 'Career site', description: 'Branded job pages in every language you hire in.' },
      {
        title: 'Pipelines',
        description: 'Configure stages, templates and automatic rejections per job family.',
      },
    ],
    dev: [
      {
        title: 'Job board feeds',
        description: 'Publish openings to job boards through signed XML and JSON feeds.',
      },
      {
        title: 'Assessment hooks',
        description: 'Plug third-party tests into any stage with webhook callbacks.',
      },
    ],
    super: [
      {
        title: 'Candidate privacy',
        description: 'Retention timers delete applicant data when consent expires.',
      },
      { title: 'Fair hiring audit', description: 'Outcome reports by stage help prove unbiased decisions.' },
    ],
  },
  zorvonboard: {
    user: [
      {
        title: 'Welcome checklist',
        description: 'Everything to do before and during your first week, in order.',
      },
      {
        title: 'Meet your team',
        description: 'Introductions, a buddy and the people you will work with most.',
      },
    ],
    manager: [
      {
        title: 'Ready on day one',
        description: 'Track accounts, laptop and desk for every new starter at a glance.',
      },
      { title: '30-60-90 plans', description: 'Set first goals and check-ins from proven templates.' },
    ],
    admin: [
      { title: 'Journeys', description: 'Build onboarding journeys per country, role and entity.' },
      {
        title: 'Provisioning',
        description: 'Accounts in every product created automatically through ZeruZO.',
      },
    ],
    dev: [
      {
        title: 'Task integrations',
        description: 'Create tasks in IT and facilities systems from any journey step.',
      },
    ],
    super: [
      {
        title: 'Access by default',
        description: 'Role-based access templates applied the moment a hire is confirmed.',
      },
      {
        title: 'Offboarding symmetry',
        description: 'The same journeys reverse access on the last working day.',
      },
    ],
  },
  zorvpayroll: {
    user: [
      { title: 'Payslips', description: 'Every payslip and tax form, searchable and downloadable.' },
      { title: 'Pay explained', description: 'See how each line of your pay was calculated.' },
    ],
    manager: [
      { title: 'Cost overview', description: 'Team payroll cost against budget, month by month.' },
      { title: 'One-off payments', description: 'Request bonuses and allowances with approval routing.' },
    ],
    admin: [
      { title: 'Pay runs', description: 'Simulate, review and approve pay runs with variance checks.' },
      {
        title: 'Statutory filings',
        description: 'Tax and social security filings generated for each country.',
      },
      {
        title: 'Bank files',
        description: 'Payment files for your banks, signed and sent from the platform.',
      },
    ],
    dev: [
      { title: 'Pay elements API', description: 'Import time, expenses and benefits as pay elements.' },
      { title: 'Journal export', description: 'Post payroll journals straight to the general ledger.' },
    ],
    super: [
      { title: 'Four-eyes release', description: 'No pay run is released without a second approver.' },
      {
        title: 'Sealed history',
        description: 'Past pay runs are locked and kept for the legal retention period.',
      },
    ],
  },
  zorvtime: {
    user: [
      { title: 'Clock in anywhere', description: 'Web, mobile or terminal, with optional location checks.' },
      { title: 'My timesheet', description: 'Hours, breaks and overtime for the week at a glance.' },
    ],
    manager: [
      {
        title: 'Timesheet approval',
        description: 'Approve a whole team in one pass with anomalies highlighted.',
      },
      { title: 'Overtime watch', description: 'Alerts before anyone exceeds working-time limits.' },
    ],
    admin: [
      { title: 'Time rules', description: 'Rounding, breaks and overtime rules per agreement.' },
      { title: 'Terminals', description: 'Register badge readers and kiosks per site.' },
    ],
    dev: [{ title: 'Punch API', description: 'Send clock events from your own devices.' }],
    super: [
      {
        title: 'Working-time compliance',
        description: 'Rest periods and weekly limits enforced per jurisdiction.',
      },
    ],
  },
  zorvleave: {
    user: [
      {
        title: 'Request leave',
        description: 'Book time off in two taps and see your balance update at once.',
      },
      { title: 'Team calendar', description: 'See who is away before you plan your holiday.' },
    ],
    manager: [
      { title: 'Cover check', description: 'Approve requests knowing how many people remain on shift.' },
      { title: 'Absence trends', description: 'Spot patterns early and start the right conversation.' },
    ],
    admin: [
      { title: 'Leave policies', description: 'Accrual, carry-over and public holidays per country.' },
      {
        title: 'Balance adjustments',
        description: 'Correct balances with a reason recorded in the audit log.',
      },
    ],
    dev: [{ title: 'Calendar sync', description: 'Approved absences published to every calendar system.' }],
    super: [
      { title: 'Sensitive absences', description: 'Medical leave reasons visible only to authorised roles.' },
    ],
  },
  zorvperform: {
    user: [
      { title: 'My goals', description: 'Goals linked to team and company objectives, updated as you go.' },
      { title: 'Feedback', description: 'Ask for and give feedback any time, not just at review season.' },
    ],
    manager: [
      { title: 'One-to-ones', description: 'Shared agendas and notes that carry over between meetings.' },
      { title: 'Calibration', description: 'Compare ratings across teams before they are final.' },
    ],
    admin: [
      { title: 'Review cycles', description: 'Schedule cycles, forms and reminders per population.' },
      { title: 'Rating scales', description: 'Define scales and guidance that fit your culture.' },
    ],
    dev: [{ title: 'Goal sync', description: 'Mirror objectives from the tools where work is tracked.' }],
    super: [
      {
        title: 'Confidential ratings',
        description: 'Ratings hidden from employees until the cycle is released.',
      },
    ],
  },
  zorvlearn: {
    user: [
      { title: 'My learning', description: 'Assigned and recommended courses on any device.' },
      { title: 'Certificates', description: 'Keep certifications current with renewal reminders.' },
    ],
    manager: [
      {
        title: 'Team compliance',
        description: 'See who has finished mandatory training and who is overdue.',
      },
      { title: 'Skill gaps', description: 'Compare team skills with the roles they need to fill.' },
    ],
    admin: [
      { title: 'Course library', description: 'Upload SCORM and video courses or build your own.' },
      { title: 'Learning paths', description: 'Assign paths automatically by role, site or hire date.' },
    ],
    dev: [
      { title: 'xAPI records', description: 'Receive learning records from external content providers.' },
    ],
    super: [
      { title: 'Audit-ready records', description: 'Proof of training kept for regulators and auditors.' },
    ],
  },
  zorvbenefits: {
    user: [
      { title: 'Enrol', description: 'Choose plans with side-by-side costs during open enrolment.' },
      {
        title: 'Total reward',
        description: 'See the full value of pay, benefits and perks in one statement.',
      },
    ],
    manager: [{ title: 'Team eligibility', description: 'Know which benefits new hires can join and when.' }],
    admin: [
      { title: 'Plan set-up', description: 'Eligibility rules, contributions and waiting periods per plan.' },
      { title: 'Carrier feeds', description: 'Send enrolments to providers automatically each week.' },
    ],
    dev: [
      { title: 'Provider connectors', description: 'Standard connectors and a file API for every carrier.' },
    ],
    super: [
      {
        title: 'Health data isolation',
        description: 'Dependants and health choices kept in a restricted store.',
      },
    ],
  },
  zorvshift: {
    user: [
      { title: 'My shifts', description: 'Your rota on your phone, with notifications when it changes.' },
      { title: 'Shift swaps', description: 'Offer and pick up shifts with automatic rule checks.' },
    ],
    manager: [
      {
        title: 'Auto-scheduling',
        description: 'Build rotas from demand forecasts, skills and availability.',
      },
      { title: 'Labour cost', description: 'Cost of each rota shown before you publish it.' },
    ],
    admin: [{ title: 'Rota rules', description: 'Minimum rest, maximum hours and skill coverage per site.' }],
    dev: [{ title: 'Demand inputs', description: 'Feed footfall or order volumes into the scheduler.' }],
    super: [
      {
        title: 'Fair scheduling laws',
        description: 'Advance-notice and predictability rules applied where they exist.',
      },
    ],
  },
  zorvtalent: {
    user: [
      { title: 'Career paths', description: 'Explore roles you could grow into and the skills they need.' },
      {
        title: 'Internal moves',
        description: 'Raise your hand for projects and openings across the company.',
      },
    ],
    manager: [
      { title: 'Succession plans', description: 'Name successors for key roles and track their readiness.' },
      { title: 'Talent review', description: 'Nine-box grids built from real performance and potential.' },
    ],
    admin: [
      { title: 'Critical roles', description: 'Flag the positions whose vacancy would hurt the most.' },
    ],
    dev: [
      {
        title: 'Skills graph',
        description: 'Query the skills inventory to staff projects from your own tools.',
      },
    ],
    super: [
      {
        title: 'Restricted reviews',
        description: 'Talent discussions visible only to the people in the room.',
      },
    ],
  },
};
