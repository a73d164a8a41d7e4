import { expect, test, type Browser, type Page } from '@playwright/test';
import { customerWithOrder, type SignedInState } from './customer';
import { layoutFaults } from './layoutChecks';
import { restoreLastOrder, signedInPages } from './signedInPages';

const linuxUserAgent =
  'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0.0.0 Safari/537.36';

const publicPages = [
  '/',
  '/products',
  '/pricing',
  '/security',
  '/download',
  '/login',
  '/signup',
  '/cart',
  '/products/zorvhealth',
  '/products/bundle.hcm',
];

/**
 * A page in a window of this size and theme, of a visitor or of a signed-in customer; a phone-sized
 * window is as tall as a phone's.
 */
async function openWindow(
  browser: Browser,
  width: number,
  theme: 'light' | 'dark',
  customer?: SignedInState,
): Promise<Page> {
  const context = await browser.newContext({
    viewport: { width, height: width < 500 ? 844 : 900 },
    userAgent: linuxUserAgent,
    ...(customer && { storageState: customer.storageState }),
  });
  // A filled cart: its rows are drawn and the header carries the cart's count.
  await context.addInitScript((chosen) => {
    localStorage.setItem('meridel.theme', chosen);
    const items = [
      { productId: 'bundle.scm', planId: 'team', seats: 25 },
      { productId: 'zorvhealth', planId: 'sovereign', seats: 2 },
    ];
    localStorage.setItem('meridel.portal.cart', JSON.stringify({ state: { items }, version: 0 }));
  }, theme);
  const page = await context.newPage();
  if (customer) await restoreLastOrder(page, customer);
  return page;
}

test.describe('layout', () => {
  // One window per width and theme walks every public page; each page is drawn and measured.
  for (const width of [390, 768, 1024, 1280]) {
    for (const theme of ['light', 'dark'] as const) {
      test(`no public page scrolls sideways or leaves a control out of reach at ${width} px in the ${theme} theme`, async ({
        browser,
      }) => {
        test.setTimeout(120_000);
        const page = await openWindow(browser, width, theme);
        const overflowing: string[] = [];
        for (const path of publicPages) {
          await page.goto(path);
          await expect(page.locator('main').getByRole('heading').first()).toBeVisible();
          overflowing.push(...(await layoutFaults(page, path)));
        }
        expect(overflowing).toEqual([]);
        await page.context().close();
      });
    }
  }

  // The signed-in pages hold the customer's own data (an order of two products, five seats), and
  // their tables are the widest things the portal draws.
  for (const width of [390, 768, 1024, 1280]) {
    for (const theme of ['light', 'dark'] as const) {
      test(`no signed-in page scrolls sideways or leaves a control out of reach at ${width} px in the ${theme} theme`, async ({
        browser,
      }) => {
        test.setTimeout(240_000);
        const page = await openWindow(browser, width, theme, await customerWithOrder(browser));
        const faults: string[] = [];
        for (const { path, ready } of signedInPages) {
          await page.goto(path);
          await expect(ready(page)).toBeVisible();
          faults.push(...(await layoutFaults(page, path)));
        }
        expect(faults).toEqual([]);
        await page.context().close();
      });
    }
  }

  // A dialog lays its panel over the page: the page's own width says nothing about the panel's.
  for (const [path, opener, dialogName] of [
    ['/dashboard/billing', '+ Add new payment method', 'Add a payment method'],
    ['/dashboard/security', 'Configure', 'Set up two-factor authentication'],
  ]) {
    test(`the dialog "${dialogName}" fits a phone-sized window`, async ({ browser }) => {
      test.setTimeout(120_000);
      const page = await openWindow(browser, 390, 'light', await customerWithOrder(browser));
      await page.goto(path);
      await page.getByRole('button', { name: opener }).click();
      const dialog = page.getByRole('dialog', { name: dialogName });
      await expect(dialog.getByRole('button').last()).toBeVisible();
      expect(await layoutFaults(page, `${path} with "${dialogName}" open`)).toEqual([]);
      await page.context().close();
    });
  }

  test('the header of a phone-sized window leaves the screen to the page', async ({ browser }) => {
    const page = await openWindow(browser, 390, 'light');
    await page.goto('/');
    await expect(
      page.getByRole('navigation', { name: 'Main' }).getByRole('link', { name: 'Get started' }),
    ).toBeVisible();
    const header = await page.locator('header.topnav').boundingBox();
    expect(header?.height).toBeLessThanOrEqual(120);
    await page.context().close();
  });

  for (const width of [390, 768, 960, 1280]) {
    test(`the header never covers part of a bundle page's persona bar at ${width} px`, async ({
      browser,
    }) => {
      const page = await openWindow(browser, width, 'light');
      await page.goto('/products/bundle.hcm');
      await expect(page.getByRole('group', { name: 'Features by persona' })).toBeVisible();
      // Scrolled until the bar's own place is 40 px past the header: a bar that sticks must sit
      // wholly below the header, one that scrolls away must be wholly behind it.
      const edges = () =>
        page.evaluate(() => {
          const bar = document.querySelector('.product-persona-bar')!.getBoundingClientRect();
          const header = document.querySelector('header.topnav')!.getBoundingClientRect();
          return { top: bar.top, bottom: bar.bottom, height: bar.height, headerBottom: header.bottom };
        });
      const before = await edges();
      const distance = before.top - before.headerBottom + before.height + 40;
      await page.evaluate(
        (by) => window.scrollTo({ top: window.scrollY + by, behavior: 'instant' }),
        distance,
      );
      const { top, bottom, headerBottom } = await edges();
      const placement =
        top >= headerBottom - 0.5
          ? 'below the header'
          : bottom <= headerBottom + 0.5
            ? 'behind the header'
            : `covered by ${Math.round(headerBottom - top)} px`;
      expect(placement).toMatch(/^(below|behind) the header$/);
      expect(await page.evaluate(() => window.scrollY)).toBeGreaterThan(distance - 1);
      await page.context().close();
    });
  }

  test('the primary download keeps its file name whole and its icon full size at 390 px', async ({
    browser,
  }) => {
    const page = await openWindow(browser, 390, 'light');
    await page.goto('/download');
    const primary = page.getByTestId('download-primary');
    await expect(primary).toContainText('Meridel_0.1.0_amd64.deb');
    const { lines, iconWidth } = await primary.evaluate((link) => {
      const file = link.querySelector('.download-primary-file')!;
      const lineHeight = parseFloat(getComputedStyle(file).lineHeight);
      return {
        lines: Math.round(file.getBoundingClientRect().height / lineHeight),
        iconWidth: link.querySelector('svg')!.getBoundingClientRect().width,
      };
    });
    expect(lines).toBe(1);
    expect(iconWidth).toBe(32);
    await page.context().close();
  });
});
