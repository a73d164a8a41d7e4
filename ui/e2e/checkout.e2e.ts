import { webcrypto } from 'node:crypto';
import { expect, test, type APIRequestContext, type Page } from '@playwright/test';
import { newCustomer, signUp } from './customer';

/**
 * An active percent coupon of the local platform's seed, without a minimum above this cart's
 * annual amount and with uses to spare.
 */
const COUPON = 'LAUNCH15';

const BILLING = '/api/zizovirured/api/v1/';
const SEALED = 'application/meridel-sealed; v=1';
const CODE_FORM = /^ZRV-[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}$/;
const BILLING_UNAVAILABLE =
  'The billing service is unavailable. Nothing was charged and your cart is kept — please try again.';

const cartLines = [
  { productId: 'zorvhealth', planId: 'team', seats: 25 },
  { productId: 'bundle.crm', planId: 'team', seats: 2 },
];

const owner = newCustomer('Orbit Freight', 'Grace Hopper', 'grace', 'Tq8#wLm!4zRv');

const fillCart = (page: Page, items: typeof cartLines) =>
  page.evaluate(
    (lines) =>
      localStorage.setItem('meridel.portal.cart', JSON.stringify({ state: { items: lines }, version: 0 })),
    items,
  );

const cartItems = async (page: Page): Promise<unknown[]> =>
  page.evaluate(
    () => JSON.parse(localStorage.getItem('meridel.portal.cart') ?? '{"state":{"items":[]}}').state.items,
  );

const partyId = async (page: Page): Promise<string> =>
  page.evaluate(() => JSON.parse(localStorage.getItem('meridel.portal.session') ?? '{}').partyId);

/** A sealed read as the portal makes it, from the test's side, with the page's session cookie. */
async function sealedGet(request: APIRequestContext, path: string): Promise<Record<string, unknown>> {
  const { subtle } = webcrypto;
  const jwk = (await (await request.get('/api/zeruzo/api/v1/jwks/encryption')).json()) as JsonWebKey & {
    kid: string;
  };
  const rsa = await subtle.importKey('jwk', jwk, { name: 'RSA-OAEP', hash: 'SHA-256' }, false, ['encrypt']);
  const key = await subtle.generateKey({ name: 'AES-GCM', length: 256 }, true, ['encrypt', 'decrypt']);
  const wrapped = await subtle.encrypt({ name: 'RSA-OAEP' }, rsa, await subtle.exportKey('raw', key));
  const answer = await request.get(path, {
    headers: {
      Accept: SEALED,
      'X-Meridel-Kid': jwk.kid,
      'X-Meridel-EncKey': Buffer.from(wrapped).toString('base64url'),
    },
  });
  expect(answer.status(), `sealed GET ${path}`).toBe(200);
  const text = (await answer.text()).trim();
  if (text.startsWith('{')) return JSON.parse(text);
  // Magic and version (5 bytes), the key id's length and the key id, then the iv and ciphertext.
  const bytes = Buffer.from(text, 'base64url');
  const ivStart = 6 + bytes[5];
  const plain = await subtle.decrypt(
    { name: 'AES-GCM', iv: bytes.subarray(ivStart, ivStart + 12) },
    key,
    bytes.subarray(ivStart + 12),
  );
  return JSON.parse(Buffer.from(plain).toString('utf8'));
}

interface WireGrant {
  product_id: string;
  subscription_code: string;
  billing_cycle: string;
  card_last4?: string;
  seats: number;
}

const grantsOf = async (page: Page): Promise<WireGrant[]> =>
  (await sealedGet(page.request, `${BILLING}parties/${encodeURIComponent(await partyId(page))}/grants`))
    .grants as WireGrant[];

async function openCheckoutWithTestCard(page: Page) {
  await page.goto('/checkout');
  await expect(page.getByRole('heading', { name: 'Checkout', exact: true })).toBeVisible();
  await page.getByRole('button', { name: 'Visa · Credit · 4242 4242' }).click();
  await expect(page.getByText('✓ Looks good · Visa credit')).toBeVisible();
}

const payButton = (page: Page) => page.getByRole('button', { name: /^Confirm & pay/ });

interface OrderTiming {
  clicked?: number;
  shown?: number;
}

/**
 * Starts timing the order as the page lives it, on the page's own clock: from the click on the
 * pay button to the first frame that shows the confirmation (the page moves there without a load).
 */
const timeNextOrder = (page: Page) =>
  page.evaluate(() => {
    const timing: OrderTiming = {};
    (window as unknown as { orderTiming: OrderTiming }).orderTiming = timing;
    const pay = [...document.querySelectorAll('button')].find((button) =>
      button.textContent?.trim().startsWith('Confirm & pay'),
    );
    pay?.addEventListener('click', () => (timing.clicked = performance.now()), { capture: true, once: true });
    const observer = new MutationObserver(() => {
      const heading = [...document.querySelectorAll('h1')].some(
        (h1) => h1.textContent === 'Your subscription is active.',
      );
      if (!heading) return;
      observer.disconnect();
      requestAnimationFrame(() => (timing.shown = performance.now()));
    });
    observer.observe(document.body, { childList: true, subtree: true });
  });

const timedOrderMs = async (page: Page) => {
  const handle = await page.waitForFunction(() => {
    const timing = (window as unknown as { orderTiming: OrderTiming }).orderTiming;
    return timing.clicked !== undefined && timing.shown !== undefined && timing.shown - timing.clicked;
  });
  return Math.round((await handle.jsonValue()) as number);
};

test.describe('checkout against the local platform', () => {
  test.describe.configure({ mode: 'serial' });

  let page: Page;
  test.beforeAll(async ({ browser }) => {
    page = await (await browser.newContext()).newPage();
    await signUp(page, owner);
  });
  test.afterAll(async () => {
    await page.context().close();
  });

  test('pays annually by test card with a coupon and shows one code per line', async () => {
    await fillCart(page, cartLines);
    await openCheckoutWithTestCard(page);
    await expect(page.getByRole('radio', { name: /^Annual/ })).toBeChecked();
    await expect(page.getByLabel('Company / legal name')).toHaveValue(owner.orgName);

    await page.getByLabel('Coupon code').fill(COUPON.toLowerCase());
    await expect(page.getByLabel('Coupon code')).toHaveValue(COUPON);
    await page.getByRole('button', { name: 'Apply' }).click();
    await expect(page.getByRole('button', { name: 'Remove' })).toBeVisible();
    await expect(page.getByText(`Coupon (${COUPON})`)).toBeVisible();

    await timeNextOrder(page);
    await payButton(page).click();
    await expect(page.getByRole('heading', { name: 'Your subscription is active.' })).toBeVisible();
    const roundTrip = await timedOrderMs(page);
    test.info().annotations.push({ type: 'checkout round trip', description: `${roundTrip} ms` });
    console.log(`checkout round trip ${roundTrip} ms (pay button click to confirmation shown)`);
    await expect(page).toHaveURL('/order/success');
    const payment = page.getByRole('region', { name: 'Payment' });
    await expect(payment.getByText('Succeeded')).toBeVisible();
    await expect(payment).toContainText('Billed annually · charged $');
    await expect(payment).toContainText(new RegExp(`Coupon ${COUPON} applied — saved \\$[1-9]\\d*`));

    const shown = await page.locator('.order-code').allTextContents();
    expect(shown).toHaveLength(cartLines.length);
    for (const code of shown) expect(code).toMatch(CODE_FORM);
    expect(await cartItems(page)).toEqual([]);

    const grants = await grantsOf(page);
    expect(grants.map((grant) => grant.subscription_code).sort()).toEqual([...shown].sort());
    expect(grants.map((grant) => grant.product_id).sort()).toEqual(
      cartLines.map((line) => line.productId).sort(),
    );
    for (const grant of grants) expect(grant).toMatchObject({ billing_cycle: 'annual', card_last4: '4242' });

    await page.getByRole('button', { name: `Copy code ${shown[0]}` }).click();
  });

  test('keeps the cart and says nothing was charged when the billing service answers 503', async () => {
    const before = (await grantsOf(page)).length;
    const lastOrder = () => page.evaluate(() => sessionStorage.getItem('meridel.last-order'));
    const previousOrder = await lastOrder();
    await fillCart(page, cartLines);
    await page.route(`**${BILLING}billing/checkout`, (route) => route.fulfill({ status: 503, body: '' }));
    await openCheckoutWithTestCard(page);
    await payButton(page).click();

    await expect(page.getByRole('alert')).toHaveText(BILLING_UNAVAILABLE);
    await expect(page).toHaveURL('/checkout');
    await expect(payButton(page)).toBeEnabled();
    expect(await cartItems(page)).toEqual(cartLines);
    expect(await lastOrder()).toBe(previousOrder);
    await page.unroute(`**${BILLING}billing/checkout`);
    expect(await grantsOf(page)).toHaveLength(before);
    expect(await page.evaluate(() => localStorage.getItem('meridel.portal.grants'))).toBeNull();
  });

  test('"Confirm & pay" pressed twice quickly creates one order', async () => {
    // The product is bought already: one more order adds its seats to that subscription, once.
    const seats = (grants: WireGrant[]) => grants.reduce((sum, grant) => sum + grant.seats, 0);
    const before = await grantsOf(page);
    await fillCart(page, [cartLines[0]]);
    await openCheckoutWithTestCard(page);
    const orders: string[] = [];
    page.on('request', (request) => {
      if (request.url().endsWith(`${BILLING}billing/checkout`)) orders.push(request.method());
    });

    await payButton(page).dblclick();
    await expect(page.getByRole('heading', { name: 'Your subscription is active.' })).toBeVisible();
    await expect(page.locator('.order-code')).toHaveCount(1);
    expect(orders).toEqual(['POST']);
    const after = await grantsOf(page);
    expect(after).toHaveLength(before.length);
    expect(seats(after)).toBe(seats(before) + cartLines[0].seats);
  });
});
