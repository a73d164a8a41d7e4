import { expect, test, type APIRequestContext, type Browser, type Page } from '@playwright/test';
import { newCustomer, signUp, type Customer } from './customer';

// These tests live through months of their platform's time, which they move on through its test
// hook and never wait for; the browser's own clock stays at the real time.

const OPERATOR_EMAIL = 'operator@ostrel.example';
const operatorPassword = process.env.MERIDEL_OPERATOR_PASSWORD ?? '';
const DAY_MS = 24 * 60 * 60 * 1000;

/** A customer of a shipping company no other test has used. */
const shippingCustomer = (name: string): Customer =>
  newCustomer(`${name} Shipping`, 'Lin Okafor', 'lin', 'Vb7#qTz!2kLw');

/** Moves the platform's clock on by whole days; answers once what fell due is settled. */
async function moveClock(request: APIRequestContext, days: number): Promise<Date> {
  const answer = await request.post('/__local/clock', { data: { advance_days: days } });
  expect(answer.status(), await answer.text()).toBe(200);
  return new Date(((await answer.json()) as { time: string }).time);
}

/** Buys five seats of ZorvMail Team, billed monthly, through the cart and the checkout page. */
async function buyMonthly(page: Page, autoRenewal: boolean) {
  await page.evaluate(() =>
    localStorage.setItem(
      'meridel.portal.cart',
      JSON.stringify({ state: { items: [{ productId: 'zorvmail', planId: 'team', seats: 5 }] }, version: 0 }),
    ),
  );
  await page.goto('/checkout');
  await page.getByRole('group', { name: 'Billing cycle' }).getByText('Monthly', { exact: true }).click();
  await expect(page.getByRole('radio', { name: /^Monthly/ })).toBeChecked();
  await page.getByRole('button', { name: 'Visa · Credit · 4242 4242' }).click();
  const renew = page.getByRole('checkbox', { name: /^Auto-renew this subscription/ });
  await expect(renew).toBeChecked();
  await renew.setChecked(autoRenewal);
  await page.getByRole('button', { name: /^Confirm & pay/ }).click();
  await expect(page.getByRole('heading', { name: 'Your subscription is active.' })).toBeVisible();
}

/** A month away outlives any session: the customer signs in again, in a fresh browser. */
async function signInAgain(browser: Browser, customer: Customer): Promise<Page> {
  const page = await (await browser.newContext()).newPage();
  await page.goto('/login');
  await page.getByLabel('Work email').fill(customer.email);
  await page.getByLabel('Password', { exact: true }).fill(customer.password);
  await page.getByRole('button', { name: 'Sign in', exact: true }).click();
  await expect(page).toHaveURL(/\/dashboard/);
  return page;
}

const subscriptionCard = (page: Page) => page.getByRole('article', { name: 'ZorvMail' });
const termRow = (page: Page, label: string) =>
  subscriptionCard(page)
    .locator('.sub-row')
    .filter({ has: page.getByText(label, { exact: true }) });

const DATE = /\d{4}-\d{2}-\d{2}/;
const dateIn = async (row: ReturnType<typeof termRow>) => DATE.exec(await row.innerText())?.[0] ?? '';

test.describe('the billing cycle as the platform clock moves', () => {
  // Each test moves the one clock; one after the other, each sees only its own moves. The renewal
  // comes first: a grant bought a month late would renew past the pipeline's ninety days, which
  // the console counts from the browser's real time.
  test.describe.configure({ mode: 'serial' });

  test('a renewal by the saved card shows in the console with its new date', async ({ browser, page }) => {
    test.setTimeout(180_000);
    const customer = shippingCustomer('Halden');
    await signUp(page, customer);
    await buyMonthly(page, true);

    await page.goto('/dashboard/billing');
    await page.getByRole('button', { name: '+ Add new payment method' }).click();
    await page.getByLabel('Cardholder name').fill('Lin Okafor');
    await page.getByLabel('Card number').fill('5555 5555 5555 4444');
    await page.getByLabel('Expiry').fill('12 / 39');
    await page.getByLabel('CVC').fill('123');
    await expect(page.getByRole('checkbox', { name: 'Use this card for future renewals' })).toBeChecked();
    await page.getByRole('button', { name: 'Save card' }).click();
    const saved = page.locator('.pm-row').filter({ hasText: '•••• •••• •••• 4444' });
    await expect(saved.getByText('Default', { exact: true })).toBeVisible();

    await page.goto('/dashboard/products');
    await expect(termRow(page, 'Renews on')).toBeVisible();
    const firstEnd = await dateIn(termRow(page, 'Renews on'));
    expect(firstEnd).toMatch(DATE);

    const now = await moveClock(page.request, 32);
    expect(now.getTime()).toBeGreaterThanOrEqual(Date.parse(`${firstEnd}T00:00:00Z`));

    const operator = await (await browser.newContext()).newPage();
    await operator.goto('/admin/login');
    await expect(operator.getByLabel('Admin email')).toHaveValue(OPERATOR_EMAIL);
    await operator.getByTestId('admin-password').fill(operatorPassword);
    await operator.getByRole('button', { name: 'Sign in as admin' }).click();
    await expect(operator).toHaveURL(/\/admin$/);
    await operator
      .getByRole('navigation', { name: 'Console' })
      .getByRole('link', { name: /^Renewals/ })
      .click();
    await expect(operator.getByRole('heading', { name: 'Renewal pipeline' })).toBeVisible();
    const row = operator.locator('.bucket-row').filter({ hasText: customer.orgName });
    await expect(row).toHaveCount(1);
    await expect(row).toContainText('ZorvMail');
    await expect(row).toContainText('Auto');
    const renewedEnd = DATE.exec(await row.innerText())?.[0] ?? '';
    // One more month: later than the first end, and no later than a month and a day after it.
    expect(renewedEnd > firstEnd, `${renewedEnd} after ${firstEnd}`).toBe(true);
    expect(Date.parse(renewedEnd) - Date.parse(firstEnd)).toBeLessThanOrEqual(31 * DAY_MS);
    await operator.context().close();

    const back = await signInAgain(browser, customer);
    await back.goto('/dashboard/products');
    await expect(termRow(back, 'Renews on')).toContainText(renewedEnd);
    await expect(subscriptionCard(back).getByText('Active', { exact: true })).toBeVisible();
    await back.context().close();
  });

  test('a subscription without auto-renewal shows its end date, then shows as expired', async ({
    browser,
    page,
  }) => {
    test.setTimeout(180_000);
    const customer = shippingCustomer('Brekke');
    await signUp(page, customer);
    await buyMonthly(page, false);

    await page.goto('/dashboard/products');
    await expect(subscriptionCard(page).getByText('Active', { exact: true })).toBeVisible();
    await expect(termRow(page, 'Ends on')).toBeVisible();
    const end = await dateIn(termRow(page, 'Ends on'));
    expect(end).toMatch(DATE);
    await expect(subscriptionCard(page).getByRole('switch')).toHaveAttribute('aria-checked', 'false');

    await moveClock(page.request, 32);

    const back = await signInAgain(browser, customer);
    await back.goto('/dashboard/products');
    await expect(subscriptionCard(back).getByText('Expired', { exact: true })).toBeVisible();
    await expect(termRow(back, 'Ended on')).toContainText(end);
    await expect(termRow(back, 'Ends on')).toHaveCount(0);
    await back.context().close();
  });
});
