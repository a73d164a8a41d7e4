import type { LegalDocument } from './legalDocument';

export const privacyPolicy: LegalDocument = {
  title: 'Privacy Policy',
  confirmLabel: 'I have read the Policy',
  sections: [
    {
      heading: '1. Our promise',
      text: 'Your organisation’s data stays under your organisation’s control. We collect only what we need to run the platform and never sell personal data.',
    },
    {
      heading: '2. What we collect',
      text: 'Organisation details given at onboarding, the names and work addresses of administrators and members, billing details, support tickets, and the security records of sign-ins and administrative actions.',
    },
    {
      heading: '3. Why we use it',
      text: 'To provide and secure the service, to bill subscriptions, to answer support requests and to meet legal obligations. We do not use your content to profile individuals or for advertising.',
    },
    {
      heading: '4. Legal bases',
      text: 'We process personal data to perform our contract with your organisation, to meet legal duties such as tax records, and for our legitimate interest in keeping the platform secure.',
    },
    {
      heading: '5. Where data lives',
      text: 'The country or region chosen at onboarding decides where your organisation’s data is stored. It is moved elsewhere only with safeguards the law recognises.',
    },
    {
      heading: '6. Who can see it',
      text: 'People your administrators grant access to, and Ostrel staff who need it to operate or support the service, under confidentiality and with every access recorded.',
    },
    {
      heading: '7. Service providers',
      text: 'We use a small number of processors, for example for payment and mail delivery, bound by contract to process data only on our instructions.',
    },
    {
      heading: '8. Security',
      text: 'Data is encrypted in transit and at rest, secrets typed into the portal travel in an additional encryption envelope, and passwords are stored only as strong one-way hashes.',
    },
    {
      heading: '9. How long we keep it',
      text: 'For as long as your tenant exists, and afterwards only as long as the law requires, for example for invoices. Security records are kept for a limited period.',
    },
    {
      heading: '10. Your rights',
      text: 'People whose data we hold may ask for access, correction, deletion, restriction or a copy of it. Requests about an organisation’s data are handled together with its administrators.',
    },
    {
      heading: '11. Changes to this policy',
      text: 'We announce material changes before they take effect and ask for renewed consent where the law requires it.',
    },
    {
      heading: '12. Contact',
      text: 'Questions and requests about privacy go to the support address shown in your dashboard; you may also contact your data protection authority.',
    },
  ],
};
