import { expect, test, type Page } from '@playwright/test';

const linuxUserAgent =
  'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0.0.0 Safari/537.36';

const gridSlugs = (page: Page) =>
  page
    .locator('.download-builds a')
    .evaluateAll((links) => links.map((link) => link.getAttribute('data-testid')));

test.describe('download page on Linux', () => {
  test.use({ userAgent: linuxUserAgent });

  for (const path of ['/download', '/downloads']) {
    test(`${path} offers the .deb first and the other builds below`, async ({ page }) => {
      await page.goto(path);
      await expect(page.getByRole('heading', { level: 1 })).toHaveText('Meridel, native to every device.');
      const primary = page.getByTestId('download-primary');
      await expect(primary).toContainText('Download for Linux');
      await expect(primary).toContainText('Meridel_0.1.0_amd64.deb');
      await expect(primary).toHaveAttribute('href', /^https:\/\/[^ ]+\/Meridel_0\.1\.0_amd64\.deb$/);
      expect(await gridSlugs(page)).toEqual([
        'download-macos-arm64',
        'download-macos-x86_64',
        'download-windows-x86_64',
        'download-linux-appimage',
      ]);
    });
  }

  test('inside the desktop host it says the client is already running', async ({ page }) => {
    await page.addInitScript(() => {
      // What the desktop host injects before any page script runs.
      Object.assign(window, {
        __MERIDEL_HOST__: { core: { invoke: () => Promise.reject(new Error('not granted')) } },
      });
    });
    await page.goto('/download');
    await expect(
      page.getByText("✓ You're already running Meridel Desktop. No further install needed."),
    ).toBeVisible();
    await expect(page.getByTestId('download-primary')).toHaveCount(0);
    await expect.poll(() => gridSlugs(page)).not.toContain('download-linux-deb');
    expect(await gridSlugs(page)).toHaveLength(4);
  });
});

test('the home page shows its sections in order', async ({ page }) => {
  await page.goto('/');
  await expect(page.getByRole('heading', { level: 1 })).toHaveText(
    'One Identity.One Hundred and Sixty-Nine Products.Total Sovereignty.',
  );
  await expect(page.locator('main h2')).toHaveText([
    'Most platforms bolt security on. We started with the threat model and built the platform around it.',
    'Built for the post-cloud era.',
    'Start with what matters today.',
    'From sign-up to your team logged in — three steps, fifteen minutes.',
    'Meridel is for everyone who refuses to trade sovereignty for convenience.',
    'One catalogue, every workload.',
    'Your sovereign Meridel tenant — live in fifteen minutes.',
  ]);
  await expect(page.locator('.shield-diagram circle')).toHaveCount(8);
  await expect(page.getByRole('link', { name: 'Browse all 168 products →' })).toHaveAttribute(
    'href',
    '/products',
  );
  await expect(page.getByRole('link', { name: 'Inspect the platform core' })).toHaveAttribute(
    'href',
    '/products?suite=Platform%20Core',
  );
  const suiteLinks = page.locator('.suite-family');
  await expect(suiteLinks).toHaveCount(6);
  await expect(suiteLinks.first()).toHaveAttribute('href', /^\/products\?suite=[^ ]+$/);
  await expect(page.getByRole('link', { name: 'Talk to sales' })).toHaveAttribute('href', /^mailto:.+@.+/);
});

test('every featured product opens a page that shows it', async ({ page }) => {
  // Six trips from the home page to a product page: over 30 s on a busy 2-core machine.
  test.setTimeout(120_000);
  await page.goto('/');
  const cards = page.locator('.featured-card');
  await expect(cards).toHaveCount(6);
  const featured = await cards.evaluateAll((links) =>
    links.map((link) => ({
      name: link.querySelector('.featured-name')?.textContent ?? '',
      href: link.getAttribute('href') ?? '',
    })),
  );
  for (const { name, href } of featured) {
    await page.goto('/');
    await page.locator('.featured-card', { hasText: name }).click();
    await page.waitForURL((url) => url.pathname + url.search === href);
    await expect(page.getByText('Product not found')).toHaveCount(0);
    await expect(page.locator('main').getByText(name, { exact: true }).first()).toBeVisible();
  }
});

test('the security page draws both diagrams and the access predicate', async ({ page }) => {
  await page.goto('/security');
  await expect(page.getByRole('heading', { level: 1 })).toHaveText('Meridel — defence in depth, by design.');
  const shield = page.locator('svg.shield-diagram');
  await expect(shield).toHaveAttribute('viewBox', '0 0 420 420');
  await expect(shield.locator('circle')).toHaveCount(8);
  await expect(shield.locator('text').last()).toHaveText('ASSET');
  const keys = page.locator('svg.key-hierarchy-diagram');
  await expect(keys.locator('rect')).toHaveCount(4);
  await expect(keys).toContainText('Key Encryption Key (KEK)');
  await expect(page.locator('.layer-badge')).toHaveText(['L1', 'L2', 'L3', 'L4', 'L5', 'L6', 'L7', 'L8']);
  await expect(page.locator('pre.predicate')).toContainText('ALLOW  ⇔  authenticated');
  await expect(page.locator('pre.predicate')).toContainText('∧  policy permits this action');
});
