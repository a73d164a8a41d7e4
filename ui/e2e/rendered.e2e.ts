import { readdirSync } from 'node:fs';
import { join, relative, resolve } from 'node:path';
import { expect, test, type Page } from '@playwright/test';

// The pages the build rendered ahead of time, found in the build the platform serves: index.html is
// "/", any other page its path with ".html"; shell.html is the index page the others fall back to.
const dist = resolve('dist');
const htmlFiles = (folder: string): string[] =>
  readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory()
      ? htmlFiles(join(folder, entry.name))
      : entry.name.endsWith('.html')
        ? [relative(dist, join(folder, entry.name))]
        : [],
  );
const renderedPaths = htmlFiles(dist)
  .filter((file) => file !== 'shell.html')
  .map((file) => (file === 'index.html' ? '/' : `/${file.slice(0, -'.html'.length)}`));

const headings: Record<string, RegExp> = {
  '/': /^One Identity\./,
  '/products': /^13 family bundles\. 14 vertical solutions\.$/,
  '/pricing': /^One catalogue\. Four ways to pay\.$/,
  '/security': /^Meridel — defence in depth, by design\.$/,
  '/download': /^Meridel, native to every device\.$/,
  '/login': /^Sign in to your Meridel organisation\.$/,
  '/signup': /^Onboard your Meridel tenant\.$/,
  '/cart': /^Your cart is empty$/,
  '/products/bundle.crm': /^Customer Experience Suite$/,
};

test('the public pages and every bundle page are rendered', () => {
  expect(renderedPaths).toEqual(expect.arrayContaining(Object.keys(headings)));
  expect(renderedPaths.filter((path) => path.startsWith('/products/bundle.'))).toHaveLength(13);
});

test.describe('with script disabled', () => {
  test.use({ javaScriptEnabled: false });

  for (const path of renderedPaths) {
    test(`${path} shows its main heading`, async ({ page }) => {
      await page.goto(path);
      const heading = page.getByRole('main').getByRole('heading', { level: 1 });
      await expect(heading).toHaveText(headings[path] ?? /\S/);
      // The site frame is there too, its links plain links.
      await expect(
        page.getByRole('navigation', { name: 'Main' }).getByRole('link', { name: 'Pricing' }),
      ).toHaveAttribute('href', '/pricing');
    });
  }
});

test.describe('before the page script runs', () => {
  // Only the index page's head script runs: the module scripts never arrive.
  const moduleScripts = /\/assets\/(?!head-)[^/]+\.js$/;
  test.beforeEach(async ({ page }) => {
    await page.route(moduleScripts, (route) => route.abort());
  });

  for (const { name, stored, system } of [
    { name: 'a stored dark choice', stored: 'dark', system: 'light' },
    { name: 'a dark system without a choice', stored: null, system: 'dark' },
  ] as const) {
    test(`${name} is dark from the first paint`, async ({ page }) => {
      await page.emulateMedia({ colorScheme: system });
      if (stored) await page.addInitScript((theme) => localStorage.setItem('meridel.theme', theme), stored);
      await page.goto('/pricing');
      await expect(page.getByRole('heading', { level: 1 })).toBeVisible();
      await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
      await expect(page.locator('body')).toHaveCSS('color', 'rgb(241, 245, 249)');
      await expect(page.locator('.theme-toggle-knob')).toHaveCSS('left', '38px');
    });
  }

  test('a button pressed before the page script arrives acts once it has', async ({ page }) => {
    await page.unroute(moduleScripts);
    let release = () => {};
    const released = new Promise<void>((resolve) => (release = resolve));
    await page.route('**/assets/index-*.js', async (route) => {
      await released;
      await route.continue();
    });
    await page.goto('/pricing', { waitUntil: 'commit' });
    await page.getByRole('button', { name: 'Switch to dark mode' }).click();
    await expect(page.locator('html')).toHaveAttribute('data-theme', 'light');
    release();
    await expect(page.getByRole('button', { name: 'Switch to light mode', pressed: true })).toBeVisible();
    await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
  });

  test('markup rendered for another address is not shown', async ({ page }) => {
    await page.goto('/products?suite=Workspace');
    await expect(page.locator('html')).toHaveAttribute('data-redraw', '');
    await expect(page.locator('#root')).toHaveCSS('visibility', 'hidden');
  });
});

/** Console warnings and errors, and uncaught page errors, from now on. */
function complaints(page: Page): string[] {
  const heard: string[] = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') heard.push(message.text());
  });
  page.on('pageerror', (error) => heard.push(error.message));
  return heard;
}

test.describe('taken over by the page script', () => {
  // What the browser holds shows once the page is live: the dark theme on the toggle, the cart
  // line in the header's badge. Neither is in the rendered markup.
  test.beforeEach(async ({ page }) => {
    await page.addInitScript(() => {
      localStorage.setItem('meridel.theme', 'dark');
      localStorage.setItem(
        'meridel.portal.cart',
        JSON.stringify({
          state: { items: [{ productId: 'bundle.crm', planId: 'team', seats: 40 }] },
          version: 0,
        }),
      );
    });
  });

  for (const path of renderedPaths) {
    test(`${path} shows the stored state without a mismatch`, async ({ page }) => {
      const heard = complaints(page);
      await page.goto(path);
      // Dark from the first paint: set before the body was drawn.
      await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
      await expect(page.getByRole('button', { name: 'Switch to light mode', pressed: true })).toBeVisible();
      await expect(page.getByLabel('1 in cart')).toBeVisible();
      // The cart's heading counts the stored line; every other page keeps its rendered heading.
      const heading = path === '/cart' ? /^1 product ready to activate$/ : (headings[path] ?? /\S/);
      await expect(page.getByRole('main').getByRole('heading', { level: 1 })).toHaveText(heading);
      expect(heard).toEqual([]);
    });
  }

  test('a bundle page takes plan and seats from its cart line', async ({ page }) => {
    await page.goto('/products/bundle.crm');
    await expect(page.getByRole('spinbutton')).toHaveValue('40');
  });
});

test('an address with a query is drawn afresh rather than from the unfiltered markup', async ({ page }) => {
  const heard = complaints(page);
  await page.goto('/products?suite=Workspace');
  await expect(page.getByText('3 matching')).toBeVisible();
  await expect(page.getByRole('link', { name: 'ZorvMail' })).toBeVisible();
  await expect(page.locator('html')).not.toHaveAttribute('data-redraw');
  expect(heard).toEqual([]);
});

test('a reload on a two-segment path keeps its page, rendered or not', async ({ page }) => {
  for (const [path, heading] of [
    ['/products/bundle.crm', 'Customer Experience Suite'],
    ['/products/zorvmail', 'ZorvMail'],
  ]) {
    await page.goto(path);
    await expect(page.getByRole('heading', { level: 1, name: heading })).toBeVisible();
    await page.reload();
    await expect(page.getByRole('heading', { level: 1, name: heading })).toBeVisible();
    expect(new URL(page.url()).pathname).toBe(path);
  }
});
