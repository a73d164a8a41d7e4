import { createHmac } from 'node:crypto';
import { expect, test, type Browser, type Page } from '@playwright/test';
import { newCustomer, signUp } from './customer';

const owner = newCustomer('Lumen Works', 'Ada Lovelace', 'ada', 'Vb7!qRz#2mKx');
const { domain } = owner;

/** RFC 4648 base32, as authenticator apps read the secret; padding and spaces are ignored. */
function base32Decode(text: string): Buffer {
  const alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ234567';
  let bits = '';
  for (const char of text.replace(/[\s=]/g, '').toUpperCase()) {
    const value = alphabet.indexOf(char);
    if (value < 0) throw new Error(`not base32: ${char}`);
    bits += value.toString(2).padStart(5, '0');
  }
  const bytes = bits.match(/.{8}/g) ?? [];
  return Buffer.from(bytes.map((byte) => parseInt(byte, 2)));
}

/** The six-digit code of a 30-second step (RFC 6238 with SHA-1), `offset` steps from now. */
function totp(secret: string, offset = 0): string {
  const counter = Buffer.alloc(8);
  counter.writeBigUInt64BE(BigInt(Math.floor(Date.now() / 30_000) + offset));
  const digest = createHmac('sha1', base32Decode(secret)).update(counter).digest();
  const start = digest[digest.length - 1] & 0x0f;
  return String((digest.readUInt32BE(start) & 0x7fffffff) % 1_000_000).padStart(6, '0');
}

async function placeOrder(page: Page) {
  await page.evaluate(() =>
    localStorage.setItem(
      'meridel.portal.cart',
      JSON.stringify({
        state: {
          items: [
            { productId: 'zorvhealth', planId: 'team', seats: 3 },
            { productId: 'bundle.hcm', planId: 'team', seats: 2 },
          ],
        },
        version: 0,
      }),
    ),
  );
  await page.goto('/checkout');
  await page.getByRole('button', { name: /^Visa · Credit/ }).click();
  await page.getByRole('button', { name: /^Confirm & pay/ }).click();
  await expect(page).toHaveURL('/order/success');
}

/** A fresh browser context that signs in with the password form; returns the page. */
async function passwordSignIn(browser: Browser, email: string, password: string): Promise<Page> {
  const page = await (await browser.newContext()).newPage();
  await page.goto('/login');
  await page.getByLabel('Work email').fill(email);
  await page.getByLabel('Password', { exact: true }).fill(password);
  await page.getByRole('button', { name: /^Sign in$/ }).click();
  return page;
}

const securityRow = (page: Page) =>
  page.locator('.tf-row').filter({ hasText: 'Multi-Factor Authentication' });

test('a customer runs the organisation from the dashboard', async ({ page, browser }) => {
  test.setTimeout(240_000);

  await test.step('after an order the overview and subscriptions show the grants', async () => {
    await signUp(page, owner);
    await placeOrder(page);
    await page.goto('/dashboard');
    await expect(page.getByRole('heading', { name: 'Ada’s workspace' })).toBeVisible();
    const recent = page.getByRole('region', { name: 'Recent activity' });
    await expect(recent.getByText('ZorvHealth')).toBeVisible();
    await expect(recent.getByText('People & HR Suite')).toBeVisible();
    await expect(page.locator('.stat').filter({ hasText: 'Total seats' })).toContainText('5');

    await page
      .getByRole('navigation', { name: 'Dashboard' })
      .getByRole('link', { name: 'My products' })
      .click();
    await expect(page.getByRole('heading', { name: 'Your subscriptions' })).toBeVisible();
    await expect(page.getByRole('article', { name: 'ZorvHealth' })).toContainText('$36');
    await expect(page.getByRole('article', { name: 'People & HR Suite' })).toContainText('products included');
  });

  await test.step('the auto-renewal switch keeps its new position across a reload', async () => {
    const toggle = page.getByRole('switch', { name: 'Auto-renew ZorvHealth' });
    await expect(toggle).toHaveAttribute('aria-checked', 'true');
    await toggle.click();
    await expect(toggle).toHaveAttribute('aria-checked', 'false');
    await expect(toggle).toBeEnabled();
    await page.reload();
    await expect(page.getByRole('switch', { name: 'Auto-renew ZorvHealth' })).toHaveAttribute(
      'aria-checked',
      'false',
    );
    await expect(page.getByRole('alert')).toHaveCount(0);
  });

  await test.step('a product admin is created and can sign in', async () => {
    await page.goto('/dashboard/team');
    await expect(page.getByRole('heading', { name: 'Create product admins' })).toBeVisible();
    await page.getByLabel('First name of admin 1').fill('Grace');
    await page.getByLabel('Last name of admin 1').fill('Hopper');
    await expect(page.getByLabel('Email of admin 1')).toHaveValue(`grace.hopper@${domain}`);
    await page.getByRole('button', { name: 'Generate a strong password (12–30 chars)' }).first().click();
    const password = await page.getByLabel('Password for admin 1').inputValue();
    expect(password).toHaveLength(16);
    await page.getByRole('button', { name: 'Create admin →' }).first().click();
    await expect(page.getByText('✓ admin created — share credentials')).toBeVisible();

    const admin = await passwordSignIn(browser, `grace.hopper@${domain}`, password);
    await expect(admin).toHaveURL('/dashboard');
    await expect(admin.getByRole('heading', { name: 'Grace’s workspace' })).toBeVisible();
    await admin.context().close();
  });

  await test.step('a card is added, made default and removed', async () => {
    await page.goto('/dashboard/billing');
    const methods = page.getByRole('region', { name: 'Payment methods' });
    await expect(
      methods.getByText('No payment methods yet. Add one to receive automatic renewals.'),
    ).toBeVisible();

    const addCard = async (holder: string, number: string, expiry: string) => {
      await methods.getByRole('button', { name: '+ Add new payment method' }).click();
      const dialog = page.getByRole('dialog', { name: 'Add a payment method' });
      await dialog.getByLabel('Cardholder name').fill(holder);
      await dialog.getByLabel('Card number').fill(number);
      await dialog.getByLabel('Expiry').fill(expiry);
      await dialog.getByLabel('CVC').fill('123');
      await dialog.getByRole('button', { name: 'Save card' }).click();
      await expect(dialog).toHaveCount(0);
    };
    await addCard('Ada Lovelace', '4242424242424242', '0330');
    await expect(methods.locator('.pm-row.is-default')).toContainText('4242');
    await expect(methods.locator('.pm-row.is-default')).toContainText('expires 03/30');
    await addCard('Ada Lovelace', '5555555555554444', '1231');
    await expect(methods.locator('.pm-row')).toHaveCount(2);
    await expect(methods.locator('.pm-row.is-default')).toContainText('4242');

    await methods.getByRole('button', { name: 'Make default: card ending 4444' }).click();
    await expect(methods.locator('.pm-row.is-default')).toContainText('4444');

    page.once('dialog', (prompt) => void prompt.accept());
    await methods.getByRole('button', { name: 'Remove: card ending 4242' }).click();
    await expect(methods.locator('.pm-row')).toHaveCount(1);
    await expect(methods.locator('.pm-row.is-default')).toContainText('4444');
  });

  await test.step('a ticket is sent, listed and its mail is in the outbox', async () => {
    const subject = `Invoice question ${owner.orgName}`;
    await page.goto('/dashboard/support');
    await page.getByLabel('Category').selectOption('billing');
    await page.getByLabel('Subject').fill(subject);
    await page.getByLabel('Message').fill('Line one\nLine two');
    await page.getByRole('button', { name: 'Submit ticket' }).click();
    await expect(page.getByText(/^Ticket \S+ submitted\. We've also relayed it to /)).toBeVisible();
    await expect(page.getByLabel('Subject')).toHaveValue('');
    await expect(page.getByLabel('Category')).toHaveValue('billing');
    const listed = page
      .getByRole('region', { name: 'Your tickets' })
      .locator('.ticket')
      .filter({ hasText: subject });
    await expect(listed).toContainText('billing · normal');
    await expect(listed).toContainText('open');

    const outbox = await page.request.get(`/__local/outbox?to=${encodeURIComponent(owner.email)}`);
    const { messages } = (await outbox.json()) as { messages: { subject: string; body: string }[] };
    expect(messages.some((mail) => `${mail.subject}\n${mail.body}`.includes(subject))).toBe(true);
  });

  let secret = '';
  await test.step('two-factor is enrolled with a code computed from the shown secret', async () => {
    await page.goto('/dashboard/security');
    await expect(securityRow(page)).toContainText('Not yet set up — strongly recommended for admins');
    await securityRow(page).getByRole('button', { name: 'Configure' }).click();
    const dialog = page.getByRole('dialog', { name: 'Set up two-factor authentication' });
    await expect(dialog.getByRole('img', { name: 'Scan with authenticator app' })).toBeVisible();
    secret = (await dialog.locator('.tf-secret').innerText()).trim();
    await dialog.getByLabel('6-digit code from your authenticator app').fill(totp(secret));
    await dialog.getByRole('button', { name: 'Activate two-factor' }).click();
    await expect(dialog.getByRole('heading', { name: 'Two-factor is ON' })).toBeVisible();
    await dialog.getByRole('button', { name: 'Done' }).click();
    await expect(securityRow(page)).toContainText('ON — required on every sign-in');
  });

  await test.step('single sign-on then asks for a code and accepts a fresh one', async () => {
    const sso = await (await browser.newContext()).newPage();
    await sso.goto('/login');
    await sso.getByRole('button', { name: '🔐 Sign in with ZeruZO' }).click();
    await expect(sso).toHaveURL(/\/daravev\//);
    await sso.getByLabel('Work email').fill(owner.email);
    await sso.getByLabel('Password').fill(owner.password);
    await sso.getByRole('button', { name: 'Sign in' }).click();
    const code = sso.getByLabel(/code/i);
    await expect(code).toBeVisible();
    // The enrolment used this step's code; the next step's is fresh and inside the accepted window.
    await code.fill(totp(secret, 1));
    await sso.getByRole('button', { name: /verify|continue|sign in/i }).click();
    await expect(sso).not.toHaveURL(/\/(auth\/callback|daravev)/);
    expect(new URL(sso.url()).pathname).toMatch(/^\/(dashboard)?$/);
    await sso.context().close();
  });

  await test.step('password sign-in is refused with a readable message', async () => {
    const refused = await passwordSignIn(browser, owner.email, owner.password);
    await expect(refused.getByRole('alert')).toContainText(/single sign-on/i);
    await expect(refused).toHaveURL('/login');
    expect(await refused.evaluate(() => localStorage.getItem('meridel.portal.session'))).toBeNull();
    await refused.context().close();
  });

  await test.step('disabling asks for confirmation and turns the factor off', async () => {
    await page.goto('/dashboard/security');
    await securityRow(page).getByRole('button', { name: 'Manage' }).click();
    const dialog = page.getByRole('dialog', { name: 'Set up two-factor authentication' });
    await expect(dialog.getByText('Two-factor is already on.')).toBeVisible();
    let asked = '';
    page.once('dialog', (prompt) => {
      asked = prompt.message();
      void prompt.accept();
    });
    await dialog.getByRole('button', { name: 'Disable two-factor' }).click();
    await expect(dialog.getByLabel('6-digit code from your authenticator app')).toBeVisible();
    expect(asked).toBe('Disable two-factor authentication? Your account will be less secure.');
    expect((await dialog.locator('.tf-secret').innerText()).trim()).not.toBe(secret);
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    await expect(securityRow(page)).toContainText('Not yet set up — strongly recommended for admins');
  });
});
