import { expect, test, type Page } from '@playwright/test';
import { newCustomer, SESSION_KEY, signUp } from './customer';

const account = newCustomer('Halcyon Labs', 'Grace Hopper', 'grace', 'Wq4!nTz#8kLp');

const storedSession = async (page: Page) =>
  JSON.parse((await page.evaluate((key) => localStorage.getItem(key), SESSION_KEY)) ?? 'null') as Record<
    string,
    unknown
  > | null;

/** Signs in at the provider's page the portal has sent the browser to. */
async function signInAtProvider(page: Page) {
  await expect(page).toHaveURL(/\/daravev\/authorize\?/);
  await page.getByLabel('Work email').fill(account.email);
  await page.getByLabel('Password').fill(account.password);
  await page.getByRole('button', { name: 'Sign in' }).click();
}

test.describe('single sign-on', () => {
  test.describe.configure({ mode: 'serial' });
  let registered: { partyId: unknown; tenantId: unknown };

  test.beforeAll(async ({ browser }) => {
    const page = await browser.newPage();
    await signUp(page, account);
    const session = await storedSession(page);
    registered = { partyId: session?.partyId, tenantId: session?.tenantId };
    await page.close();
  });

  test('signs in at the provider from "/login" and lands past the callback', async ({ page }) => {
    await page.goto('/login');
    await page.getByRole('button', { name: '🔐 Sign in with ZeruZO' }).click();

    await signInAtProvider(page);

    await expect(page).not.toHaveURL(/\/(auth\/callback|daravev)/);
    expect(new URL(page.url()).pathname).toMatch(/^\/(dashboard)?$/);
    expect(await storedSession(page)).toEqual({
      partyId: registered.partyId,
      tenantId: registered.tenantId,
      email: account.email,
      displayName: account.name,
      isAdmin: false,
      handle: 'GRACE',
    });

    // The callback replaced its own entry: going back reaches the provider's page, never the callback.
    await page.goBack();
    await expect(page).toHaveURL(/\/daravev\/authorize\?/);
    await page.goForward();
    await expect(page).not.toHaveURL(/\/auth\/callback/);
  });

  test('a sign-in asked for by a page whose session ended comes back to that page', async ({ page }) => {
    await page.goto('/login');
    await page.getByLabel('Work email').fill(account.email);
    await page.getByLabel('Password', { exact: true }).fill(account.password);
    await page.getByRole('button', { name: /^Sign in$/ }).click();
    await expect(page).toHaveURL('/dashboard');
    // The platform forgets the session: the billing page's first read is refused.
    await page.context().clearCookies();
    await page.goto('/dashboard/billing?tab=cards');
    await expect(page).toHaveURL('/login?ended=1&next=%2Fdashboard%2Fbilling%3Ftab%3Dcards');

    await page.getByRole('button', { name: '🔐 Sign in with ZeruZO' }).click();
    await signInAtProvider(page);
    await expect(page).toHaveURL('/dashboard/billing?tab=cards');
    await expect(
      page
        .getByRole('region', { name: 'Payment methods' })
        .getByRole('button', { name: '+ Add new payment method' }),
    ).toBeVisible();
    expect(await storedSession(page)).toMatchObject({ partyId: registered.partyId, email: account.email });
  });
});

test('"/auth/callback" opened directly says the sign-in failed', async ({ page }) => {
  await page.goto('/auth/callback');
  const box = page.getByRole('alert');
  await expect(box.getByRole('heading', { name: 'Sign-in failed' })).toBeVisible();
  await expect(box.getByRole('link', { name: 'Back to sign in' })).toHaveAttribute('href', '/login');
  await expect(page.getByRole('navigation', { name: 'Main' })).toHaveCount(0);
  expect(await storedSession(page)).toBeNull();
});
