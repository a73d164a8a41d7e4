import { expect, test, type Page } from '@playwright/test';
import { codeFrom } from './outbox';

const OPERATOR_EMAIL = 'operator@ostrel.example';
const operatorPassword = process.env.MERIDEL_OPERATOR_PASSWORD ?? '';

const stored = (page: Page, key: string) => page.evaluate((name) => localStorage.getItem(name), key);

test.describe('a new organisation', () => {
  test.describe.configure({ mode: 'serial' });

  const suffix = `${Date.now().toString(36)}${Math.floor(Math.random() * 1e6).toString(36)}`;
  const account = {
    orgName: `Lumen Works ${suffix}`,
    domain: `lumen-${suffix}.example`,
    email: `ada@lumen-${suffix}.example`,
    password: 'Qv7!mRx#2pTz',
  };

  test('signs up through the wizard with the code from the outbox', async ({ page }) => {
    await page.goto('/signup');
    await page.getByLabel('Organisation name').fill(account.orgName);
    await expect(page.getByText('✓ Available — proceed to choose your primary domain.')).toBeVisible();
    await page.getByLabel(/^Primary domain/).fill(account.domain);
    await expect(page.getByText(`✓ ${account.domain} is available.`)).toBeVisible();
    await page.getByLabel('Country / region').selectOption('Germany');
    await page.getByRole('button', { name: 'Continue →' }).click();

    await page.getByLabel('Full name').fill('Ada Byron');
    await page.getByLabel('Work email').pressSequentially('Ada');
    await expect(page.getByText(account.email, { exact: true }).first()).toBeVisible();
    await page.getByRole('button', { name: 'Continue →' }).click();

    await page.getByLabel('Password', { exact: true }).fill(account.password);
    await expect(page.getByText('Strong', { exact: true })).toBeVisible();
    await page.getByLabel('Confirm password').fill(account.password);
    await page.getByRole('button', { name: 'Terms of Service' }).click();
    await page
      .getByRole('dialog', { name: 'Terms of Service' })
      .getByRole('button', { name: 'I have read the Terms' })
      .click();
    await page.getByRole('checkbox').check();
    await page.getByRole('button', { name: 'Onboard organisation' }).click();

    await expect(page.getByRole('heading', { name: 'Verify your mailbox' })).toBeVisible();
    await expect(page.getByLabel('Digit 1 of 6')).toBeFocused();
    await page.keyboard.type(await codeFrom(page.request, account.email));
    await page.getByRole('button', { name: 'Verify & onboard' }).click();

    await expect(page.getByRole('heading', { name: 'Your organisation is live.' })).toBeVisible();
    expect(JSON.parse((await stored(page, 'meridel.portal.session')) ?? 'null')).toMatchObject({
      email: account.email,
      displayName: 'Ada Byron',
      orgName: account.orgName,
      orgDomain: account.domain,
      country: 'Germany',
    });
    const onward = page.getByRole('link', { name: 'Go to dashboard →' });
    await expect(onward).toHaveAttribute('href', '/dashboard');
    await onward.click();
    await expect(page).not.toHaveURL(/\/signup$/);
    await expect(
      page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Sign out' }),
    ).toBeVisible();
  });

  test('signs in with the new account', async ({ page }) => {
    await page.goto('/login');
    await page.getByLabel('Work email').fill(account.email);
    await page.getByLabel('Password', { exact: true }).fill(account.password);
    await page.getByRole('button', { name: 'Sign in', exact: true }).click();
    await expect(
      page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Sign out' }),
    ).toBeVisible();
    await expect(page).not.toHaveURL(/\/login$/);
    expect(JSON.parse((await stored(page, 'meridel.portal.session')) ?? 'null')).toMatchObject({
      email: account.email,
      orgDomain: account.domain,
    });
  });

  test('signs out, after which the old session cookie opens nothing', async ({ page }) => {
    await page.goto('/login');
    await page.getByLabel('Work email').fill(account.email);
    await page.getByLabel('Password', { exact: true }).fill(account.password);
    await page.getByRole('button', { name: 'Sign in', exact: true }).click();
    const signOut = page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Sign out' });
    await expect(signOut).toBeVisible();
    const { partyId } = JSON.parse((await stored(page, 'meridel.portal.session')) ?? '{}') as {
      partyId: string;
    };
    const cookie = (await page.context().cookies()).find(({ name }) => name === 'meridel_session');
    expect(cookie).toBeDefined();
    // Asked as a copy of the cookie kept elsewhere would ask: the header alone, outside the browser.
    const profile = () =>
      page.request.get(`/api/zizovirured/api/v1/me?party_id=${encodeURIComponent(partyId)}`, {
        headers: { Cookie: `meridel_session=${cookie?.value}` },
      });
    expect((await profile()).status()).toBe(200);

    await signOut.click();
    await expect(
      page.getByRole('navigation', { name: 'Main' }).getByRole('link', { name: 'Sign in' }),
    ).toBeVisible();
    expect(await stored(page, 'meridel.portal.session')).toBeNull();
    expect((await profile()).status()).toBe(401);
  });

  test('is refused with a wrong password', async ({ page }) => {
    await page.goto('/login');
    await page.getByLabel('Work email').fill(account.email);
    await page.getByLabel('Password', { exact: true }).fill('Wrong-Password-1');
    await page.getByRole('button', { name: 'Sign in', exact: true }).click();
    await expect(page.getByRole('alert')).toHaveText('Wrong email or password.');
    await expect(page).toHaveURL(/\/login$/);
    await expect(page.getByLabel('Password', { exact: true })).toHaveValue('Wrong-Password-1');
    expect(await stored(page, 'meridel.portal.session')).toBeNull();
  });
});

test.describe('the operator on the sign-in page', () => {
  test('goes straight to the console', async ({ page }) => {
    await page.goto('/login');
    await page.getByLabel('Work email').fill('Operator@Ostrel.example');
    await expect(page.getByText('Operator account detected.')).toBeVisible();
    await page.getByLabel('Password', { exact: true }).fill(operatorPassword);
    await page.getByRole('button', { name: 'Sign in to Admin Console' }).click();
    await expect(page).toHaveURL(/\/admin$/);
    await expect(page.getByText('Operator@Ostrel.example')).toBeVisible();
    expect(await stored(page, 'meridel.portal.session')).toBeNull();
  });

  test('is told "Invalid admin credentials." for a wrong password', async ({ page }) => {
    await page.goto('/login');
    await page.getByLabel('Work email').fill(OPERATOR_EMAIL);
    await page.getByLabel('Password', { exact: true }).fill('not-the-operator-password');
    await page.getByRole('button', { name: 'Sign in to Admin Console' }).click();
    await expect(page.getByRole('alert')).toHaveText('Invalid admin credentials.');
    expect(await stored(page, 'meridel.portal.admin-session')).toBeNull();
  });
});

test.describe('the admin sign-in page', () => {
  test('signs the operator in and out of the console', async ({ page }) => {
    await page.goto('/admin/login');
    await expect(page.getByLabel('Admin email')).toHaveValue(OPERATOR_EMAIL);
    await page.getByTestId('admin-password').fill('wrong');
    await page.getByRole('button', { name: 'Sign in as admin' }).click();
    await expect(page.getByRole('alert')).toHaveText('Invalid credentials.');
    await page.getByTestId('admin-password').fill(operatorPassword);
    await page.getByRole('button', { name: 'Sign in as admin' }).click();
    await expect(page).toHaveURL(/\/admin$/);
    await page.getByRole('button', { name: 'Sign out' }).click();
    await expect(page).toHaveURL(/\/admin\/login$/);
    expect(await stored(page, 'meridel.portal.admin-session')).toBeNull();
  });
});

test.describe('with the identity service out of reach', () => {
  test.beforeEach(async ({ page }) => {
    await page.goto('/login');
  });

  for (const [situation, cutOff] of [
    [
      'the platform stopped',
      (page: Page) => page.route('**/api/**', (route) => route.abort('connectionrefused')),
    ],
    [
      'its gateway failing',
      (page: Page) => page.route('**/api/**', (route) => route.fulfill({ status: 502 })),
    ],
  ] as const) {
    test(`sign-in fails cleanly with ${situation}`, async ({ page }) => {
      await cutOff(page);
      await page.getByLabel('Work email').fill('ada@example.org');
      await page.getByLabel('Password', { exact: true }).fill('Qv7!mRx#2pTz');
      await page.getByRole('button', { name: 'Sign in', exact: true }).click();
      await expect(page.getByRole('alert')).toHaveText('Sign-in failed. Please try again.');
      await expect(page).toHaveURL(/\/login$/);
      expect(await stored(page, 'meridel.portal.session')).toBeNull();
    });
  }
});
