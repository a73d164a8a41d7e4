import type { Locator, Page } from '@playwright/test';
import { LAST_ORDER_KEY, type SignedInState } from './customer';

export interface SignedInPage {
  path: string;
  /** What a person waits for before reading the page: the part drawn from the customer's data. */
  ready(page: Page): Locator;
}

/** Every page of the customer's dashboard, and the pages of buying and setting up a team. */
export const signedInPages: SignedInPage[] = [
  {
    path: '/dashboard',
    ready: (page) => page.getByRole('region', { name: 'Recent activity' }).getByText('ZorvHealth'),
  },
  { path: '/dashboard/products', ready: (page) => page.getByRole('article', { name: 'ZorvHealth' }) },
  { path: '/dashboard/catalogue', ready: (page) => page.locator('.catalog-section a.product-card').first() },
  {
    path: '/dashboard/catalogue/zorvhealth',
    ready: (page) => page.getByRole('navigation', { name: 'Breadcrumb' }),
  },
  { path: '/dashboard/team', ready: (page) => page.getByLabel('First name of admin 1') },
  {
    path: '/dashboard/billing',
    ready: (page) =>
      page.getByRole('region', { name: 'Subscriptions & auto-renewal' }).getByText('ZorvHealth').first(),
  },
  { path: '/dashboard/security', ready: (page) => page.locator('.tf-row').first() },
  { path: '/dashboard/support', ready: (page) => page.getByRole('region', { name: 'Your tickets' }) },
  { path: '/checkout', ready: (page) => page.getByRole('button', { name: /^Confirm & pay/ }) },
  {
    path: '/order/success',
    ready: (page) => page.getByRole('heading', { name: 'Your subscription is active.' }),
  },
  { path: '/team/setup', ready: (page) => page.getByLabel('First name for ZorvHealth seat 1') },
];

/** Gives the page's browser the customer's last order, as the checkout left it in this tab. */
export const restoreLastOrder = (page: Page, { lastOrder }: SignedInState) =>
  page.addInitScript(([key, value]) => sessionStorage.setItem(key, value), [LAST_ORDER_KEY, lastOrder]);
