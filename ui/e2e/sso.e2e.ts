import { expect, test, type Page } from '@playwright/test';
import { codeFrom } from './outbox';

const SESSION_KEY = 'meridel.portal.session';

const suffix = `${Date.now().toString(36)}${Math.floor(Math.random() * 1e6).toString(36)}`;
const account = {
  orgName: `Halcyon Labs ${suffix}`,
  domain: `halcyon-${suffix}.example`,
  email: `grace@halcyon-${suffix}.example`,
  name: 'Grace Hopper',
  password: 'Wq4!nTz#8kLp',
};

const storedSession = async (page: Page) =>
  JSON.parse((await page.evaluate((key) => localStorage.getItem(key), SESSION_KEY)) ?? 'null') as Record<
    string,
    unknown
  > | null;

/** Registers the organisation through the sign-up wizard; returns the party and tenant it got. */
async function signUp(page: Page): Promise<{ partyId: unknown; tenantId: unknown }> {
  await page.goto('/signup');
  await page.getByLabel('Organisation name').fill(account.orgName);
  await page.getByLabel(/^Primary domain/).fill(account.domain);
  await expect(page.getByText(`✓ ${account.domain} is available.`)).toBeVisible();
  await page.getByRole('button', { name: 'Continue →' }).click();
  await page.getByLabel('Full name').fill(account.name);
  await page.getByLabel('Work email').pressSequentially('grace');
  await page.getByRole('button', { name: 'Continue →' }).click();
  await page.getByLabel('Password', { exact: true }).fill(account.password);
  await page.getByLabel('Confirm password').fill(account.password);
  await page.getByRole('checkbox').check();
  await page.getByRole('button', { name: 'Onboard organisation' }).click();
  await expect(page.getByLabel('Digit 1 of 6')).toBeFocused();
  await page.keyboard.type(await codeFrom(page.request, account.email));
  await page.getByRole('button', { name: 'Verify & onboard' }).click();
  await expect(page.getByRole('heading', { name: 'Your organisation is live.' })).toBeVisible();
  const session = await storedSession(page);
  return { partyId: session?.partyId, tenantId: session?.tenantId };
}

test.describe('single sign-on', () => {
  test.describe.configure({ mode: 'serial' });
  let registered: { partyId: unknown; tenantId: unknown };

  test.beforeAll(async ({ browser }) => {
    const page = await browser.newPage();
    registered = await signUp(page);
    await page.close();
  });

  test('signs in at the provider from "/login" and lands past the callback', async ({ page }) => {
    await page.goto('/login');
    await page.getByRole('button', { name: '🔐 Sign in with ZeruZO' }).click();

    await expect(page).toHaveURL(/\/daravev\/authorize\?/);
    await page.getByLabel('Work email').fill(account.email);
    await page.getByLabel('Password').fill(account.password);
    await page.getByRole('button', { name: 'Sign in' }).click();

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
});

test('"/auth/callback" opened directly says the sign-in failed', async ({ page }) => {
  await page.goto('/auth/callback');
  const box = page.getByRole('alert');
  await expect(box.getByRole('heading', { name: 'Sign-in failed' })).toBeVisible();
  await expect(box.getByRole('link', { name: 'Back to sign in' })).toHaveAttribute('href', '/login');
  await expect(page.getByRole('navigation', { name: 'Main' })).toHaveCount(0);
  expect(await storedSession(page)).toBeNull();
});
