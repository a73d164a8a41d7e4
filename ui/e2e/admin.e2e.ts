import AxeBuilder from '@axe-core/playwright';
import { expect, test, type Browser, type Page } from '@playwright/test';
import { layoutFaults } from './layoutChecks';

// The console is worked on the demonstration portfolio the platform's seed option creates.
const OPERATOR_EMAIL = 'operator@ostrel.example';
const operatorPassword = process.env.MERIDEL_OPERATOR_PASSWORD ?? '';
const ADMIN_SESSION_KEY = 'meridel.portal.admin-session';

async function signInThroughPage(page: Page): Promise<void> {
  await page.goto('/admin/login');
  await expect(page.getByLabel('Admin email')).toHaveValue(OPERATOR_EMAIL);
  await page.getByTestId('admin-password').fill(operatorPassword);
  await page.getByRole('button', { name: 'Sign in as admin' }).click();
  await expect(page).toHaveURL(/\/admin$/);
}

// One sign-in for the file; each test starts in a fresh browser with the stored admin session.
let adminSession = '';
async function signInOnce(browser: Browser): Promise<string> {
  if (adminSession) return adminSession;
  const page = await browser.newPage();
  await signInThroughPage(page);
  adminSession = (await page.evaluate((key) => localStorage.getItem(key), ADMIN_SESSION_KEY)) ?? '';
  await page.close();
  return adminSession;
}

test.beforeEach(async ({ browser, page }, testInfo) => {
  if (testInfo.title.startsWith('the operator signs in')) return;
  const record = await signInOnce(browser);
  await page.addInitScript(([key, value]) => localStorage.setItem(key, value), [ADMIN_SESSION_KEY, record]);
});

/** Waits until the shell holds the seeded portfolio: some customers, and some paying ones. */
async function portfolioLoaded(page: Page): Promise<void> {
  const customers = page.locator('.console-aggregate').filter({ hasText: 'Customers' });
  await expect(customers).not.toContainText(/of 0$/);
  await expect(page.locator('.console-aggregate').filter({ hasText: 'ARR' })).not.toContainText('$0');
}

const navLink = (page: Page, label: string) =>
  page
    .getByRole('navigation', { name: 'Console' })
    .getByRole('link', { name: new RegExp(`^${label}( \\d+)?$`) });

async function badgeCount(page: Page, label: string): Promise<number> {
  const badge = navLink(page, label).locator('.console-badge');
  return (await badge.count()) === 0 ? 0 : Number(await badge.textContent());
}

/** "$950", "$12.3k", "$2.5M" back to dollars; "—" (no client) is nothing. */
function dollars(text: string): number {
  const match = /^\$([\d.]+)([kM]?)$/.exec(text.trim());
  if (!match) return 0;
  return Number(match[1]) * (match[2] === 'M' ? 1_000_000 : match[2] === 'k' ? 1_000 : 1);
}

async function expectNoSeriousViolations(page: Page): Promise<void> {
  const { violations } = await new AxeBuilder({ page }).analyze();
  const serious = violations.filter(({ impact }) => impact === 'serious' || impact === 'critical');
  expect(serious.map(({ id, nodes }) => `${id} ${nodes[0]?.target.join(' ')}`)).toEqual([]);
}

test('the operator signs in and sees the seeded portfolio', async ({ page }) => {
  await signInThroughPage(page);
  const started = Date.now();
  await page.goto('/admin');
  const hero = page.getByRole('region', { name: 'Where the business stands right now' });
  await expect(hero).toBeVisible();
  await portfolioLoaded(page);
  test.info().annotations.push({
    type: 'overview shown after',
    description: `${Date.now() - started} ms from opening /admin`,
  });
  await expect(hero.getByText('Annual Recurring Revenue')).toBeVisible();
});

const consolePages = [
  {
    path: '/admin',
    heading: 'Where the business stands right now',
    data: (page: Page) =>
      page.getByRole('region', { name: "Today's calls — top 10 accounts" }).getByRole('listitem').first(),
  },
  {
    path: '/admin/customers',
    heading: 'Customers',
    data: (page: Page) => page.getByRole('table').getByRole('row').nth(1).getByRole('button'),
  },
  {
    path: '/admin/renewals',
    heading: 'Renewal pipeline',
    data: (page: Page) => page.locator('.bucket-row').first(),
  },
  {
    path: '/admin/products',
    heading: 'Product strategy',
    data: (page: Page) => page.getByRole('table').getByRole('row').nth(1),
  },
  {
    path: '/admin/tickets',
    heading: 'Support tickets',
    data: (page: Page) => page.getByRole('list', { name: 'Tickets' }).getByRole('listitem').first(),
  },
];

for (const { path, heading, data } of consolePages) {
  test(`${path} shows the portfolio and passes axe`, async ({ page }) => {
    // axe walks every node of a page full of data: on a busy 2-core machine that alone can take
    // most of a minute.
    test.setTimeout(90_000);
    await page.goto(path);
    await expect(page.getByRole('heading', { name: heading, level: 1 })).toBeVisible();
    await portfolioLoaded(page);
    await expect(data(page)).toBeVisible();
    await expectNoSeriousViolations(page);
  });
}

test('a search finds a client and opens its 360° panel', async ({ page }) => {
  await page.goto('/admin/customers');
  await portfolioLoaded(page);
  const table = page.getByRole('table');
  const first = table.getByRole('row').nth(1);
  const name = (await first.getByRole('button').textContent()) ?? '';
  const domain = ((await first.locator('.console-soft').textContent()) ?? '').split(' · ')[0];
  expect(domain).not.toBe('');

  await page.getByRole('searchbox', { name: 'Search customers' }).fill(domain.toUpperCase());
  await expect(page.getByText(/ · 1 shown · /)).toBeVisible();
  await table.getByRole('button', { name }).click();
  const panel = page.getByRole('dialog', { name });
  await expect(panel).toBeVisible();
  await expect(panel.getByText('Customer 360')).toBeVisible();
  await expect(panel.getByText(/^\d+ \/ 100$/)).toBeVisible();
  await panel.getByRole('button', { name: 'Close' }).click();
  await expect(panel).toHaveCount(0);
});

test('the ticket queue puts the tickets with the most revenue at risk first', async ({ page }) => {
  await page.goto('/admin/tickets');
  await portfolioLoaded(page);
  const rows = page.getByRole('list', { name: 'Tickets' }).getByRole('listitem');
  await expect(rows.first()).toBeVisible();
  const tickets = await rows.evaluateAll((items) =>
    items.map((item) => ({
      status: item.querySelector('.badge')?.textContent ?? '',
      mrr: item.querySelector('.ticket-client-mrr')?.textContent ?? '',
    })),
  );
  const isOpen = (status: string) => status === 'open' || status === 'acknowledged';
  const openCount = tickets.filter(({ status }) => isOpen(status)).length;
  expect(openCount).toBeGreaterThan(0);
  // Open work first, then done work.
  expect(tickets.slice(0, openCount).every(({ status }) => isOpen(status))).toBe(true);
  const atRisk = tickets.slice(0, openCount).map(({ mrr }) => dollars(mrr));
  expect(atRisk).toEqual([...atRisk].sort((a, b) => b - a));
  await expect(navLink(page, 'Tickets')).toHaveAccessibleName(`Tickets ${openCount}`);
});

test('the Renewals badge counts the renewals the pipeline calls urgent', async ({ page }) => {
  await page.goto('/admin/renewals');
  await portfolioLoaded(page);
  await expect(page.locator('.bucket-row').first()).toBeVisible();
  const urgent = page.getByRole('region', { name: 'Urgent — CEO action' });
  const listed = (await urgent.count()) === 0 ? 0 : await urgent.getByRole('listitem').count();
  expect(await badgeCount(page, 'Renewals')).toBe(listed);
  if (listed > 0) {
    await expect(urgent).toContainText(`${listed} subscription${listed === 1 ? '' : 's'} renewing this week`);
  }
});

/** A fresh window of this size and theme that holds the operator's admin session. */
async function consoleWindow(browser: Browser, width: number, height: number, theme: 'light' | 'dark') {
  const record = await signInOnce(browser);
  const context = await browser.newContext({ viewport: { width, height } });
  await context.addInitScript(
    ([key, value, chosen]) => {
      localStorage.setItem(key, value);
      localStorage.setItem('meridel.theme', chosen);
    },
    [ADMIN_SESSION_KEY, record, theme],
  );
  return context.newPage();
}

async function openConsolePage(page: Page, { path, heading, data }: (typeof consolePages)[number]) {
  await page.goto(path);
  await expect(page.getByRole('heading', { name: heading, level: 1 })).toBeVisible();
  await portfolioLoaded(page);
  await expect(data(page)).toBeVisible();
}

test.describe('console layout', () => {
  for (const width of [390, 768, 1024, 1280]) {
    for (const theme of ['light', 'dark'] as const) {
      test(`no console page scrolls sideways or leaves a control out of reach at ${width} px in the ${theme} theme`, async ({
        browser,
      }) => {
        test.setTimeout(180_000);
        const page = await consoleWindow(browser, width, width < 500 ? 844 : 900, theme);
        const faults: string[] = [];
        for (const consolePage of consolePages) {
          await openConsolePage(page, consolePage);
          faults.push(...(await layoutFaults(page, consolePage.path)));
        }
        expect(faults).toEqual([]);
        await page.context().close();
      });
    }
  }

  test('the 360° panel of a client fits a phone-sized window', async ({ browser }) => {
    test.setTimeout(120_000);
    const page = await consoleWindow(browser, 390, 844, 'light');
    await openConsolePage(
      page,
      consolePages.find(({ path }) => path === '/admin/customers')!,
    );
    const name =
      (await page.getByRole('table').getByRole('row').nth(1).getByRole('button').textContent()) ?? '';
    await page.getByRole('table').getByRole('button', { name }).click();
    await expect(page.getByRole('dialog', { name }).getByText('Customer 360')).toBeVisible();
    expect(await layoutFaults(page, '/admin/customers with the panel open')).toEqual([]);
    await page.context().close();
  });

  // The strategy page opens with its hero figures; the others with the first row of their data.
  const firstContent = (page: Page, { path, data }: (typeof consolePages)[number]) =>
    path === '/admin'
      ? page
          .getByRole('region', { name: 'Where the business stands right now' })
          .getByText('Annual Recurring Revenue')
      : data(page);

  test('at 1024 × 800 every console page shows its heading and first content without scrolling', async ({
    browser,
  }) => {
    test.setTimeout(120_000);
    const page = await consoleWindow(browser, 1024, 800, 'light');
    const belowTheFold: string[] = [];
    for (const consolePage of consolePages) {
      await openConsolePage(page, consolePage);
      const heading = await page.getByRole('heading', { name: consolePage.heading, level: 1 }).boundingBox();
      const first = await firstContent(page, consolePage).boundingBox();
      if (!heading || heading.y + heading.height > 800) belowTheFold.push(`${consolePage.path}: heading`);
      if (!first || first.y + first.height > 800) belowTheFold.push(`${consolePage.path}: first content`);
    }
    expect(belowTheFold).toEqual([]);
    await page.context().close();
  });

  // Each switch starts at the bottom of a long page, with the side navigation still in view.
  test('a console page switch opens the next page at its top', async ({ browser }) => {
    test.setTimeout(180_000);
    const page = await consoleWindow(browser, 1280, 800, 'light');
    const byPath = (wanted: string) => consolePages.find(({ path }) => path === wanted)!;
    const scrolled: string[] = [];
    for (const [from, label, to] of [
      ['/admin/customers', 'Tickets', '/admin/tickets'],
      ['/admin/tickets', 'Strategy', '/admin'],
      ['/admin', 'Customers', '/admin/customers'],
      ['/admin/customers', 'Renewals', '/admin/renewals'],
      ['/admin/renewals', 'Products', '/admin/products'],
    ]) {
      await openConsolePage(page, byPath(from));
      await page.evaluate(() =>
        window.scrollTo({ top: document.documentElement.scrollHeight, behavior: 'instant' }),
      );
      expect(await page.evaluate(() => window.scrollY), `${from} scrolls`).toBeGreaterThan(300);
      await navLink(page, label).click();
      await expect(page.getByRole('heading', { name: byPath(to).heading, level: 1 })).toBeVisible();
      await expect(byPath(to).data(page)).toBeVisible();
      const top = await page.evaluate(() => window.scrollY);
      if (top !== 0) scrolled.push(`${from} → ${to} opened ${top}px down`);
    }
    expect(scrolled).toEqual([]);
    await page.context().close();
  });
});
