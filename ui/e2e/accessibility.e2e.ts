import AxeBuilder from '@axe-core/playwright';
import { expect, test, type Locator, type Page } from '@playwright/test';
import { CART_KEY, customerWithOrder, orderedLines } from './customer';
import { restoreLastOrder, signedInPages } from './signedInPages';

interface CheckedPage {
  path: string;
  /** What a person waits for before reading the page. */
  ready(page: Page): Locator;
  /** Lines stored in the cart before the page loads. */
  cart?: { productId: string; planId: string; seats: number }[];
  /**
   * Axe takes seconds over a page on a busy 2-core machine, and the products browser's hundreds
   * of cards take it about a minute there, so these checks get limits of their own.
   */
  timeLimitMs?: number;
}

const mainHeading = (page: Page) => page.locator('main h1').first();

const pages: CheckedPage[] = [
  { path: '/', ready: mainHeading },
  { path: '/security', ready: mainHeading },
  { path: '/download', ready: mainHeading },
  {
    path: '/products',
    ready: (page) => page.locator('.catalog-section a.product-card').first(),
    timeLimitMs: 180_000,
  },
  {
    path: '/products?suite=Platform%20Core',
    ready: (page) =>
      page
        .getByRole('region', { name: /^Platform Core services/ })
        .getByRole('listitem')
        .first(),
    timeLimitMs: 180_000,
  },
  { path: '/products/zorvhealth', ready: mainHeading },
  { path: '/products/bundle.hcm', ready: mainHeading },
  { path: '/pricing', ready: mainHeading },
  {
    path: '/cart',
    ready: (page) => page.locator('.cart-row').first(),
    cart: [
      { productId: 'bundle.scm', planId: 'team', seats: 25 },
      { productId: 'zorvhealth', planId: 'sovereign', seats: 2 },
    ],
  },
  { path: '/login', ready: (page) => page.getByRole('heading', { name: 'Sign in', exact: true }) },
  {
    path: '/signup',
    ready: (page) => page.getByRole('heading', { name: 'Tell us about your organisation', exact: true }),
  },
  {
    path: '/admin/login',
    ready: (page) => page.getByRole('heading', { name: 'Meridel Admin', exact: true }),
  },
];

/** The rules axe finds broken on the page, each with the elements that break it. */
async function violationsOf(page: Page): Promise<string[]> {
  const { violations } = await new AxeBuilder({ page }).analyze();
  return violations.map(({ id, nodes }) => `${id} ${nodes.map((node) => node.target.join(' ')).join(', ')}`);
}

// One page per test, so a slow page has the whole limit to itself. The header and the footer are
// checked with the page (the header keeps light colours in the dark theme).
for (const theme of ['light', 'dark'] as const) {
  for (const { path, ready, cart, timeLimitMs } of pages) {
    test(`${path} passes the accessibility rules in the ${theme} theme`, async ({ page }) => {
      test.setTimeout(timeLimitMs ?? 90_000);
      await page.addInitScript(
        ({ chosen, lines }) => {
          localStorage.setItem('meridel.theme', chosen);
          if (lines)
            localStorage.setItem(
              'meridel.portal.cart',
              JSON.stringify({ state: { items: lines }, version: 0 }),
            );
        },
        { chosen: theme, lines: cart },
      );
      await page.goto(path);
      await expect(ready(page)).toBeVisible();
      await expect(page.locator('html')).toHaveAttribute('data-theme', theme);
      expect(await violationsOf(page)).toEqual([]);
    });
  }
}

// The signed-in pages are read with the customer's own data: an order of two products, its seats,
// its subscriptions; checkout holds the same lines in the cart.
for (const theme of ['light', 'dark'] as const) {
  for (const { path, ready } of signedInPages) {
    test(`${path} of a signed-in customer passes the accessibility rules in the ${theme} theme`, async ({
      browser,
    }) => {
      test.setTimeout(path === '/dashboard/catalogue' ? 180_000 : 120_000);
      const customer = await customerWithOrder(browser);
      const context = await browser.newContext({ storageState: customer.storageState });
      const page = await context.newPage();
      await restoreLastOrder(page, customer);
      await page.addInitScript(
        ([chosen, key, items]) => {
          localStorage.setItem('meridel.theme', chosen);
          localStorage.setItem(key, JSON.stringify({ state: { items }, version: 0 }));
        },
        [theme, CART_KEY, orderedLines] as const,
      );
      await page.goto(path);
      await expect(ready(page)).toBeVisible();
      await expect(page.locator('html')).toHaveAttribute('data-theme', theme);
      expect(await violationsOf(page)).toEqual([]);
      await context.close();
    });
  }
}

// Axe leaves text over a see-through background undecided, and the header is see-through: its
// links and buttons are measured here against the header laid over the page's colour.
for (const theme of ['light', 'dark'] as const) {
  test(`the header's links and buttons reach a contrast of 4.5:1 in the ${theme} theme`, async ({ page }) => {
    await page.addInitScript((chosen) => localStorage.setItem('meridel.theme', chosen), theme);
    await page.goto('/pricing');
    await expect(page.locator('main h1')).toBeVisible();
    const ratios = await page.locator('header.topnav').evaluate((header) => {
      const channels = (colour: string) => (colour.match(/[\d.]+/g) ?? []).map(Number);
      const over = (top: number[], bottom: number[]) =>
        [0, 1, 2].map((i) => top[i] * (top[3] ?? 1) + bottom[i] * (1 - (top[3] ?? 1)));
      const luminance = (rgb: number[]) => {
        const [r, g, b] = rgb.map((value) => {
          const c = value / 255;
          return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
      };
      const probe = document.createElement('div');
      probe.style.background = 'var(--color-bg)';
      document.body.append(probe);
      const pageColour = channels(getComputedStyle(probe).backgroundColor);
      probe.remove();
      const headerColour = over(channels(getComputedStyle(header).backgroundColor), pageColour);
      const items = header.querySelectorAll<HTMLElement>('.links > a:not(.btn-brand), .links > button.btn');
      return [...items].map((item) => {
        const style = getComputedStyle(item);
        const background = over(channels(style.backgroundColor), headerColour);
        const [light, dark] = [
          luminance(over(channels(style.color), background)),
          luminance(background),
        ].sort((a, b) => b - a);
        return {
          text: item.textContent?.trim(),
          ratio: Math.round(((light + 0.05) / (dark + 0.05)) * 100) / 100,
        };
      });
    });
    expect(ratios.length).toBeGreaterThan(4);
    expect(ratios.filter(({ ratio }) => ratio < 4.5)).toEqual([]);
  });
}
