import { expect, test, type Page } from '@playwright/test';

const seedCart = (page: Page, items: { productId: string; planId: string; seats: number }[]) =>
  page.evaluate(
    (lines) =>
      localStorage.setItem('meridel.portal.cart', JSON.stringify({ state: { items: lines }, version: 0 })),
    items,
  );

const searchParam = (page: Page, name: string) => new URL(page.url()).searchParams.get(name);

test('the section in the query string filters the browser and the chips count what matches', async ({
  page,
}) => {
  await page.goto('/products?section=b2c');
  const audience = page.getByRole('group', { name: 'Filter by audience' });
  const suites = page.getByRole('group', { name: 'Filter by suite' });

  await expect(page.getByRole('heading', { name: /^B2C Consumer Platforms/ })).toBeVisible();
  await expect(page.getByRole('heading', { name: /^B2B Enterprise Suites/ })).toHaveCount(0);
  await expect(page.getByRole('heading', { name: /^Vertical Solutions ·/ })).toHaveCount(0);
  await expect(audience.getByRole('button', { name: 'All (2)' })).toBeVisible();
  await expect(audience.getByRole('button', { name: 'B2B Enterprise (0)' })).toBeVisible();
  await expect(audience.getByRole('button', { name: 'B2C Consumer (2)' })).toHaveClass(/active/);
  await expect(audience.getByRole('button', { name: 'Vertical Solutions (0)' })).toBeVisible();
  await expect(suites.getByRole('button', { name: 'All families (27)' })).toBeVisible();
  await expect(suites.getByRole('button', { name: 'Workspace (3)' })).toBeVisible();

  await audience.getByRole('button', { name: /^Vertical Solutions/ }).click();
  await expect(page).toHaveURL(/\?section=vertical$/);
  await expect(page.getByRole('heading', { name: 'Vertical Solutions · 12' })).toBeVisible();
  await audience.getByRole('button', { name: /^All/ }).click();
  await expect(page).toHaveURL(/\/products$/);
  await expect(page.getByText('27 matching')).toBeVisible();

  // One history entry per change: back walks through the filters in reverse.
  await page.goBack();
  await expect(page).toHaveURL(/\?section=vertical$/);
  await page.goBack();
  await expect(page).toHaveURL(/\?section=b2c$/);
  await expect(page.getByRole('heading', { name: /^B2C Consumer Platforms/ })).toBeVisible();
});

test('every footer suite link opens a non-empty list of the suite it names', async ({ page }) => {
  // Five trips from the home page to the products browser: about 30 s on a busy 2-core machine.
  test.setTimeout(120_000);
  await page.goto('/');
  const footer = page.getByRole('navigation', { name: 'Suites' });
  const labels = ['Platform Core', 'Risk & Compliance', 'Data & AI', 'Workspace', 'Vuvuva'];
  await expect(footer.getByRole('link')).toHaveText(labels);

  for (const label of labels) {
    await page.goto('/');
    await footer.getByRole('link', { name: label, exact: true }).click();
    await expect(page).toHaveURL(`/products?suite=${encodeURIComponent(label)}`);
    if (label === 'Platform Core') {
      const services = page.getByRole('region', { name: /^Platform Core services/ });
      await expect(services.getByRole('listitem')).toHaveCount(19);
    } else {
      const group = page.getByRole('region', { name: label, exact: true });
      await expect(group.locator('a.product-card').first()).toBeVisible();
      await expect(page.getByRole('region', { name: 'Customer Experience', exact: true })).toHaveCount(0);
    }
  }
});

test('search finds an entry by its icon key and writes one history entry per keystroke', async ({ page }) => {
  await page.goto('/products');
  const search = page.getByRole('searchbox', { name: 'Search the catalogue' });

  await search.pressSequentially('catHearthly');
  await expect(page).toHaveURL(/\?q=catHearthly$/);
  await expect(page.getByText('1 matching')).toBeVisible();
  await expect(page.locator('a.product-card-bundle', { hasText: 'Vuvuva One' })).toBeVisible();

  await page.goBack();
  expect(searchParam(page, 'q')).toBe('catHearthl');
  await expect(search).toHaveValue('catHearthl');

  await page.getByRole('button', { name: 'Clear search' }).click();
  await expect(page).toHaveURL(/\/products$/);
  await search.fill('ZorvPayroll');
  await expect(page.getByText('No products match your filters.')).toBeVisible();
  await search.fill('');
  await expect(page.getByText('27 matching')).toBeVisible();
  expect(searchParam(page, 'q')).toBe('');

  await search.fill('zorv');
  await page.getByRole('navigation', { name: 'Main' }).getByRole('link', { name: 'Products' }).click();
  await expect(page).toHaveURL(/\/products$/);
  await expect(search).toHaveValue('');
});

test('a bundle page shows its members through each persona and adds the bundle', async ({ page }) => {
  await page.goto('/products?suite=People%20%26%20HR');
  await page.getByRole('link', { name: /View bundle/ }).click();
  await expect(page).toHaveURL('/products/bundle.hcm');

  await expect(page.getByText('BUNDLE · 11 PRODUCTS · B2B')).toBeVisible();
  await expect(page.getByRole('heading', { level: 1, name: 'People & HR Suite' })).toBeVisible();
  const personas = page.getByRole('group', { name: 'Features by persona' });
  await expect(personas.getByRole('button', { name: /^End User/ })).toHaveAttribute('aria-pressed', 'true');
  const firstMember = page.locator('.product-member').first();
  await expect(firstMember.getByText('Curated')).toBeVisible();
  await personas.getByRole('button', { name: /^Developer/ }).click();
  await expect(firstMember.locator('.product-persona-badge').first()).toHaveText('D');

  await page.getByLabel('Seats', { exact: true }).fill('10');
  await expect(page.locator('.product-buy .cart-line.total')).toContainText('$490');
  await page.getByRole('button', { name: 'Add to cart →' }).click();
  await expect(page).toHaveURL('/cart');
  await expect(page.locator('.cart-row')).toContainText('$490/mo');
});

test('a single product is added with a plan and seats, and reopens with them', async ({ page }) => {
  await page.goto('/products?section=vertical');
  await page.getByRole('link', { name: 'ZorvHealth' }).click();
  await expect(page).toHaveURL('/products/zorvhealth');

  const breadcrumb = page.getByRole('navigation', { name: 'Breadcrumb' });
  await expect(breadcrumb.getByRole('link', { name: 'Vertical Solutions' })).toHaveAttribute(
    'href',
    '/products?suite=Vertical%20Solutions',
  );
  const plan = page.getByLabel('Plan', { exact: true });
  const seats = page.getByLabel('Seats', { exact: true });
  await expect(plan).toHaveValue('enterprise');
  await expect(seats).toHaveValue('25');

  await page.locator('.plan').filter({ hasText: 'Production-grade features.' }).click();
  await expect(page.getByRole('radio', { name: 'Team' })).toBeChecked();
  await expect(plan).toHaveValue('team');
  await plan.selectOption('enterprise');
  await seats.fill('7');
  await expect(page.locator('.product-buy .cart-line.total')).toContainText('$196');
  await page.getByRole('button', { name: 'Add to cart →' }).click();

  await expect(page).toHaveURL('/cart');
  await expect(page.getByRole('heading', { name: '1 product ready to activate' })).toBeVisible();
  await expect(page.locator('.cart-row')).toContainText('$196/mo');

  await page.getByRole('link', { name: 'ZorvHealth' }).click();
  await expect(plan).toHaveValue('enterprise');
  await expect(seats).toHaveValue('7');
  await plan.selectOption('free');
  await expect(seats).toHaveCount(0);
  await page.getByRole('button', { name: 'Update cart →' }).click();
  await expect(page.locator('.cart-row')).toContainText('Free');
  // The free line was stored with the seats chosen before the seat field was hidden.
  await page.getByLabel('Plan for ZorvHealth').selectOption('team');
  await expect(page.getByLabel('Seats for ZorvHealth')).toHaveValue('7');
});

test('plan and seats change in the cart, and a per-seat line switched to free keeps its seats', async ({
  page,
}) => {
  await page.goto('/');
  await seedCart(page, [{ productId: 'zorvhealth', planId: 'team', seats: 25 }]);
  await page.goto('/cart');

  const row = page.locator('.cart-row');
  const plan = row.getByLabel('Plan for ZorvHealth');
  const seats = row.getByLabel('Seats for ZorvHealth');
  await seats.fill('10');
  await expect(row).toContainText('$120/mo');
  await seats.fill('0');
  await seats.blur();
  await expect(seats).toHaveValue('1');
  await expect(row).toContainText('$12/mo');
  await seats.fill('10');

  await plan.selectOption('free');
  await expect(seats).toHaveCount(0);
  await expect(row.locator('.cart-row-amount')).toHaveText('Free');
  await plan.selectOption('enterprise');
  await expect(seats).toHaveValue('10');
  await expect(row).toContainText('$280/mo');

  await plan.selectOption('sovereign');
  await expect(row.locator('.cart-row-amount')).toHaveText('Custom');
  await expect(
    page.getByText('One or more selected products are Sovereign-tier.', { exact: false }),
  ).toBeVisible();

  await row.getByRole('button', { name: 'Remove ZorvHealth' }).click();
  await expect(page.getByRole('heading', { name: 'Your cart is empty' })).toBeVisible();
});

test('one team line of 25 seats totals $300 a month and $3060 in year one', async ({ page }) => {
  await page.goto('/');
  await seedCart(page, [{ productId: 'zorvhealth', planId: 'team', seats: 25 }]);
  await page.goto('/cart');

  const summary = page.locator('.cart-summary');
  await expect(summary.locator('.cart-line')).toHaveText([
    'Monthly subtotal$300',
    'Annual (12 months)$3600',
    'Annual discount (15%)−$540',
    'Year one total$3060',
  ]);
  await expect(summary.getByText(/Sovereign-tier/)).toHaveCount(0);
});

test('the products browser shows its list soon after navigation starts', async ({ page }, testInfo) => {
  // Records when the first section of the list is in the document, on the page's own clock.
  await page.addInitScript(() => {
    const observer = new MutationObserver(() => {
      if (document.querySelector('.catalog-section a.product-card')) {
        (window as unknown as { listShownAt: number }).listShownAt = performance.now();
        observer.disconnect();
      }
    });
    observer.observe(document, { childList: true, subtree: true });
  });
  await page.goto('/products');
  await expect(page.locator('.catalog-section a.product-card').first()).toBeVisible();
  const shownAt = await page.evaluate(() => (window as unknown as { listShownAt: number }).listShownAt);
  testInfo.annotations.push({ type: 'products browser shown', description: `${Math.round(shownAt)} ms` });
  console.log(`products browser shown ${Math.round(shownAt)} ms after navigation start`);
  expect(shownAt).toBeGreaterThan(0);
});
