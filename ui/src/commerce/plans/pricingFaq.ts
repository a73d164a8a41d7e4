import { deployment } from '../../app/deployment';

export const pricingFaq: readonly { question: string; answer: string }[] = [
  {
    question: 'Can I mix plan tiers across products?',
    answer:
      'Yes. You choose the plan per product, so you can run ZorvMail on Team and ZorvVault on Enterprise in the same organisation.',
  },
  {
    question: 'What does annual discount look like?',
    answer: 'Annual billing applies a 15% discount across every plan with a monthly price.',
  },
  {
    question: 'Is there a free trial?',
    answer: 'Every paid plan includes a 14-day trial. No card is needed until day 14.',
  },
  {
    question: 'What about non-profits and education?',
    answer: `Accredited non-profits, the public sector and education receive reduced pricing. Write to ${deployment.salesContactEmail} to apply.`,
  },
  {
    question: 'What does Sovereign tier include?',
    answer:
      'A dedicated deployment on your infrastructure, your own Hardware Security Module, optional local operator staff, custom legal terms and custom pricing.',
  },
  {
    question: 'Can I export my data if I leave?',
    answer: 'Always. Every product comes with a documented export contract, so your data leaves with you.',
  },
];
