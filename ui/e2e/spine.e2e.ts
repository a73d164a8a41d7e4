import { expect, test } from '@playwright/test';

const session = {
  partyId: 'p-1',
  tenantId: 't-1',
  email: 'ada@example.org',
  displayName: 'Ada',
  isAdmin: false,
  handle: 'abcdefghabcdefghabcdefghabcdefgh',
};

test('the theme choice survives a reload and wins over the system preference', async ({ page }) => {
  await page.emulateMedia({ colorScheme: 'dark' });
  await page.goto('/');
  const html = page.locator('html');
  await expect(html).toHaveAttribute('data-theme', 'dark');
  await page.getByRole('button', { name: 'Switch to light mode' }).click();
  await expect(html).toHaveAttribute('data-theme', 'light');
  await page.reload();
  await expect(html).toHaveAttribute('data-theme', 'light');
  await expect(page.getByRole('button', { name: 'Switch to dark mode' })).toHaveAttribute(
    'aria-pressed',
    'false',
  );
});

test('signing in in another tab switches the header without a reload', async ({ context }) => {
  const page = await context.newPage();
  await page.goto('/');
  const nav = page.getByRole('navigation', { name: 'Main' });
  await expect(nav.getByRole('link', { name: 'Sign in' })).toBeVisible();
  await expect(nav.getByRole('link', { name: 'Dashboard' })).toHaveCount(0);

  const other = await context.newPage();
  await other.goto('/');
  await other.evaluate(
    (record) => localStorage.setItem('meridel.portal.session', JSON.stringify(record)),
    session,
  );

  await expect(nav.getByRole('link', { name: 'Dashboard' })).toBeVisible();
  await expect(nav.getByRole('button', { name: 'Sign out' })).toBeVisible();

  await nav.getByRole('button', { name: 'Sign out' }).click();
  await expect(nav.getByRole('link', { name: 'Dashboard' })).toHaveCount(0);
  expect(await page.evaluate(() => localStorage.getItem('meridel.portal.session'))).toBeNull();
});

test('the cart badge shows the number of cart lines from one line on', async ({ page }) => {
  await page.goto('/');
  const cart = page.getByRole('navigation', { name: 'Main' }).getByRole('link', { name: /^Cart/ });
  await expect(cart.locator('.badge')).toHaveCount(0);
  await page.evaluate(() =>
    localStorage.setItem(
      'meridel.portal.cart',
      JSON.stringify({
        state: {
          items: [
            { productId: 'a', planId: 'team', seats: 3 },
            { productId: 'b', planId: 'free', seats: 1 },
          ],
        },
        version: 0,
      }),
    ),
  );
  await page.reload();
  await expect(cart.locator('.badge')).toHaveText('2');
});

test('an unknown path ends at "/" without an extra history entry', async ({ page }) => {
  await page.goto('/');
  await page.evaluate(() => {
    history.pushState(null, '', '/no/such/page');
    dispatchEvent(new PopStateEvent('popstate'));
  });
  await expect(page).toHaveURL(/\/$/);
  const length = await page.evaluate(() => history.length);
  await page.goto('/no/such/page');
  await expect(page).toHaveURL(/\/$/);
  expect(await page.evaluate(() => history.length)).toBe(length + 1);
  await page.goBack();
  await expect(page).toHaveURL(/\/$/);
});

test('a page whose code cannot be fetched says so inside the site frame and loads on "Try again"', async ({
  page,
}) => {
  const pricingCode = '**/assets/PricingPage-*.js';
  await page.goto('/');
  await page.route(pricingCode, (route) => route.abort('connectionrefused'));
  const nav = page.getByRole('navigation', { name: 'Main' });
  await nav.getByRole('link', { name: 'Pricing' }).click();

  const failure = page.getByRole('alert');
  await expect(failure).toContainText('This page could not be loaded.');
  await expect(nav.getByRole('link', { name: 'Products' })).toBeVisible();
  await expect(page.getByRole('contentinfo')).toBeVisible();

  await page.unroute(pricingCode);
  await failure.getByRole('button', { name: 'Try again' }).click();
  await expect(page.locator('main h1')).toBeVisible();
  await expect(failure).toHaveCount(0);
});
