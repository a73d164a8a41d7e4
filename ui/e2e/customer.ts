import { expect, type Browser, type BrowserContext, type Page } from '@playwright/test';
import { codeFrom } from './outbox';

export const SESSION_KEY = 'meridel.portal.session';
export const CART_KEY = 'meridel.portal.cart';
export const LAST_ORDER_KEY = 'meridel.last-order';

export interface CartLine {
  productId: string;
  planId: string;
  seats: number;
}

export interface Customer {
  orgName: string;
  domain: string;
  email: string;
  name: string;
  password: string;
}

/** A customer of an organisation no other test has used; `local` is the e-mail's local part. */
export function newCustomer(organisation: string, name: string, local: string, password: string): Customer {
  const suffix = `${Date.now().toString(36)}${Math.floor(Math.random() * 1e6).toString(36)}`;
  const domain = `${organisation.toLowerCase().split(' ')[0]}-${suffix}.example`;
  return { orgName: `${organisation} ${suffix}`, domain, email: `${local}@${domain}`, name, password };
}

/** Registers the organisation through the sign-up wizard, which leaves the page signed in. */
export async function signUp(page: Page, customer: Customer): Promise<void> {
  const local = customer.email.split('@')[0];
  await page.goto('/signup');
  await page.getByLabel('Organisation name').fill(customer.orgName);
  await page.getByLabel(/^Primary domain/).fill(customer.domain);
  await expect(page.getByText(`✓ ${customer.domain} is available.`)).toBeVisible();
  await page.getByRole('button', { name: 'Continue →' }).click();
  await page.getByLabel('Full name').fill(customer.name);
  await page.getByLabel('Work email').pressSequentially(local);
  await page.getByRole('button', { name: 'Continue →' }).click();
  await page.getByLabel('Password', { exact: true }).fill(customer.password);
  await page.getByLabel('Confirm password').fill(customer.password);
  await page.getByRole('checkbox').check();
  await page.getByRole('button', { name: 'Onboard organisation' }).click();
  await expect(page.getByLabel('Digit 1 of 6')).toBeFocused();
  await page.keyboard.type(await codeFrom(page.request, customer.email));
  await page.getByRole('button', { name: 'Verify & onboard' }).click();
  await expect(page.getByRole('heading', { name: 'Your organisation is live.' })).toBeVisible();
}

/** Buys `lines` with the checkout's Visa test card; the page ends on the order's confirmation. */
export async function placeOrder(page: Page, lines: CartLine[]): Promise<void> {
  await page.evaluate(
    ([key, items]) => localStorage.setItem(key, JSON.stringify({ state: { items }, version: 0 })),
    [CART_KEY, lines] as const,
  );
  await page.goto('/checkout');
  await page.getByRole('button', { name: /^Visa · Credit/ }).click();
  await page.getByRole('button', { name: /^Confirm & pay/ }).click();
  await expect(page).toHaveURL('/order/success');
}

/** What a signed-in customer's browser holds: its cookies and local storage, and its last order. */
export interface SignedInState {
  storageState: Awaited<ReturnType<BrowserContext['storageState']>>;
  lastOrder: string;
}

export const orderedLines: CartLine[] = [
  { productId: 'zorvhealth', planId: 'team', seats: 3 },
  { productId: 'bundle.hcm', planId: 'team', seats: 2 },
];

// One customer per worker: signing up and buying take a while, and the pages only read what they hold.
let signedIn: Promise<SignedInState> | undefined;

/** A customer who has signed up and bought `orderedLines`, made once per worker. */
export function customerWithOrder(browser: Browser): Promise<SignedInState> {
  signedIn ??= (async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await signUp(page, newCustomer('Meridian Freight', 'Ada Lovelace', 'ada', 'Vb7!qRz#2mKx'));
    await placeOrder(page, orderedLines);
    const lastOrder = await page.evaluate((key) => sessionStorage.getItem(key) ?? '', LAST_ORDER_KEY);
    const storageState = await context.storageState();
    await context.close();
    return { storageState, lastOrder };
  })();
  return signedIn;
}
