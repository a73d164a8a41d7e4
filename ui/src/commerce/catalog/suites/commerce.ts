import type { SuiteEntry } from '../types';

export const commerceSuite: SuiteEntry = {
  id: 'commerce',
  name: 'Commerce',
  subtitle: 'Sell everywhere your customers are',
  description:
    'Storefront, checkout, marketplace and point of sale for businesses and the people who buy from them, on one catalogue and one payment flow.',
  color: '#BE185D',
  umbrella: 'meridel-enterprise',
  categoryIcon: 'catCommerce',
  products: [
    {
      name: 'ZorvShop',
      icon: 'zorvShop',
      description: 'Online storefront — headless catalogue, fast pages and localised pricing.',
    },
    {
      name: 'ZorvCheckout',
      icon: 'zorvCheckout',
      description: 'Checkout — one-page payments, strong customer authentication and fraud scoring.',
    },
    {
      name: 'ZorvMarket',
      icon: 'zorvMarket',
      description: 'Marketplace — seller onboarding, split payouts and commission rules.',
    },
    {
      name: 'ZorvPromo',
      icon: 'zorvPromo',
      description: 'Promotions — coupons, bundles and time-boxed offers.',
    },
    {
      name: 'ZorvSubscribe',
      icon: 'zorvSubscribe',
      description: 'Subscriptions — recurring plans, trials and self-service upgrades.',
    },
    {
      name: 'ZorvPOS',
      icon: 'zorvPOS',
      description: 'Point of sale — in-store tills, offline mode and unified stock.',
    },
  ],
};
