import type { LegalDocument } from './legalDocument';

export const termsOfService: LegalDocument = {
  title: 'Terms of Service',
  confirmLabel: 'I have read the Terms',
  sections: [
    {
      heading: '1. Who we are',
      text: 'Meridel is provided by Ostrel. These terms govern the agreement between Ostrel and the organisation that onboards a tenant, represented by the administrator who accepts them.',
    },
    {
      heading: '2. Your tenant',
      text: 'Onboarding creates one tenant for your organisation with a permanent ZeruZO handle. The organisation name and primary domain are fixed at onboarding; the root administrator is responsible for who is given access afterwards.',
    },
    {
      heading: '3. Accounts and credentials',
      text: 'Administrators keep their passwords and second factors secret, use multi-factor authentication where offered and tell us without delay about any access they did not authorise.',
    },
    {
      heading: '4. Acceptable use',
      text: 'You may not use the platform to break the law, to infringe the rights of others, to probe or disrupt the service or other tenants, or to send unsolicited bulk messages.',
    },
    {
      heading: '5. Subscriptions and payment',
      text: 'Products are licensed per subscription for the plan, seats and billing cycle you choose. Prices are shown before you order; subscriptions renew automatically unless auto-renewal is switched off before the end of the period.',
    },
    {
      heading: '6. Your data',
      text: 'Your organisation owns the data it puts into the platform. We process it only to provide the service and as described in the Privacy Policy, and you can export it at any time.',
    },
    {
      heading: '7. Availability and support',
      text: 'We aim for continuous availability and announce planned maintenance in advance. Support requests are handled through the dashboard according to the priority you give them.',
    },
    {
      heading: '8. Security',
      text: 'We protect the platform with encryption in transit and at rest, access controls and audit records. You remain responsible for the devices and accounts of your own people.',
    },
    {
      heading: '9. Changes to the service',
      text: 'Products evolve. We may add, change or retire features; a material change that reduces what you have paid for is announced ahead of time and entitles you to end the affected subscription.',
    },
    {
      heading: '10. Liability',
      text: 'Neither party is liable for indirect or consequential loss. Our total liability in any year is limited to the fees your organisation paid in that year, except where the law does not allow a limit.',
    },
    {
      heading: '11. Ending the agreement',
      text: 'You may close your tenant at any time from the dashboard or through support. We may suspend a tenant that seriously breaches these terms after telling the root administrator why.',
    },
    {
      heading: '12. Contact',
      text: 'Questions about these terms go to your Ostrel account contact or to the support address shown in your dashboard.',
    },
  ],
};
