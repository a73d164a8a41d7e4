import { act, screen, within } from '@testing-library/react';
import type userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useCart } from '../../services/stores/cart';
import { readSession } from '../../services/stores/session';
import { fakeService, type Answer, type FakeService, type ServiceCall } from '../../test/fakeService';
import { renderPage } from '../../test/renderPage';
import SignUpWizard from './SignUpWizard';

const NAME_CHECK = '/api/zeruzo/api/v1/orgs/name-availability';
const DOMAIN_CHECK = '/api/zeruzo/api/v1/orgs/domain-availability';
const REQUEST_OTP = '/api/zeruzo/api/v1/signup/request-otp';
const VERIFY_OTP = '/api/zeruzo/api/v1/signup/verify-otp';

let nameAnswer: Answer;
let domainAnswer: Answer;
let service: FakeService;
const checks = () => service.calls.filter(({ path }) => path === NAME_CHECK || path === DOMAIN_CHECK);
const current = (answer: Answer, call: ServiceCall) =>
  typeof answer === 'function' ? (answer as (call: ServiceCall) => unknown)(call) : answer;

beforeEach(() => {
  vi.useFakeTimers({ shouldAdvanceTime: true });
  nameAnswer = { available: true };
  domainAnswer = { available: true };
  service = fakeService()
    .on(NAME_CHECK, (call: ServiceCall) => current(nameAnswer, call))
    .on(DOMAIN_CHECK, (call: ServiceCall) => current(domainAnswer, call));
  useCart.getState().clear();
});

afterEach(() => {
  vi.useRealTimers();
});

function renderWizard() {
  const { user } = renderPage(<SignUpWizard />, {
    path: '/signup',
    user: { delay: null, advanceTimers: vi.advanceTimersByTime.bind(vi) },
  });
  return user;
}

const nameInput = () => screen.getByLabelText('Organisation name');
const domainInput = () => screen.getByLabelText(/^Primary domain/);
const continueButton = () => screen.getByRole('button', { name: 'Continue →' });
const settleChecks = () => act(() => vi.advanceTimersByTimeAsync(400));
const badgeOf = (input: HTMLElement) =>
  input.parentElement?.querySelector('.availability-badge')?.textContent;
const hintOf = (input: HTMLElement) => document.getElementById(input.getAttribute('aria-describedby') ?? '');

async function completeStepOne(user: ReturnType<typeof userEvent.setup>) {
  await user.type(nameInput(), 'Acme Ltd');
  await user.type(domainInput(), 'Acme.Example');
  await settleChecks();
  await user.click(continueButton());
}

async function completeStepTwo(user: ReturnType<typeof userEvent.setup>) {
  await user.type(screen.getByLabelText('Full name'), 'Jane Smith');
  await user.type(screen.getByLabelText('Work email'), 'Jane Smith');
  await user.click(continueButton());
}

async function completeStepThree(user: ReturnType<typeof userEvent.setup>) {
  await user.type(screen.getByLabelText('Password'), 'Qbcdefg7!');
  await user.type(screen.getByLabelText('Confirm password'), 'Qbcdefg7!');
  await user.click(screen.getByRole('checkbox'));
}

describe('organisation step', () => {
  it('asks the service once the typing pauses, and never for one character', async () => {
    const user = renderWizard();
    await user.type(nameInput(), 'a');
    expect(badgeOf(nameInput())).toBe('Invalid');
    expect(hintOf(nameInput())).toHaveTextContent('Name must be at least two characters.');
    await user.type(nameInput(), 'bc');
    expect(badgeOf(nameInput())).toBe('Checking…');
    expect(hintOf(nameInput())).toHaveTextContent('Checking the registry…');
    expect(checks()).toEqual([]);
    await settleChecks();
    expect(checks().map(({ path, query }) => `${path}?${query}`)).toEqual([
      '/api/zeruzo/api/v1/orgs/name-availability?n=abc',
    ]);
    expect(badgeOf(nameInput())).toBe('✓ Available');
  });

  it('locks the registered domain of a known organisation until the name changes', async () => {
    nameAnswer = { available: false, registered_domain: 'Acme.Example', message: 'Acme has a tenant.' };
    const user = renderWizard();
    await user.type(nameInput(), 'Acme');
    await settleChecks();
    expect(domainInput()).toHaveValue('acme.example');
    expect(domainInput()).toBeDisabled();
    expect(screen.getByText('· auto-filled from registry')).toBeInTheDocument();
    expect(badgeOf(nameInput())).toBe('✗ Taken');
    expect(badgeOf(domainInput())).toBe('✗ Taken');
    expect(hintOf(nameInput())).toHaveTextContent('✗ Acme has a tenant.');
    expect(continueButton()).toBeDisabled();

    nameAnswer = { available: true };
    await user.type(nameInput(), ' Two');
    expect(domainInput()).toHaveValue('');
    expect(domainInput()).toBeEnabled();
    await user.type(domainInput(), 'acme-two.example');
    await settleChecks();
    expect(continueButton()).toBeEnabled();
  });

  it('fails the name check open', async () => {
    nameAnswer = new Response('', { status: 503 });
    const user = renderWizard();
    await user.type(nameInput(), 'Acme');
    await settleChecks();
    expect(badgeOf(nameInput())).toBe('✓ Available');
  });

  it('ignores the answer of a superseded name check and cancels its request', async () => {
    const late: ((answer: unknown) => void)[] = [];
    nameAnswer = () => new Promise((resolve) => late.push(resolve));
    const user = renderWizard();
    await user.type(nameInput(), 'Acme');
    await settleChecks();
    await vi.waitFor(() => expect(late).toHaveLength(1));
    await user.type(nameInput(), 'x');
    expect(vi.mocked(fetch).mock.calls[0][1]?.signal?.aborted).toBe(true);
    await act(async () => late[0]({ available: false, registered_domain: 'acme.example' }));
    expect(badgeOf(nameInput())).toBe('Checking…');
    expect(domainInput()).toHaveValue('');
    await settleChecks();
    await vi.waitFor(() => expect(late).toHaveLength(2));
    await act(async () => late[1]({ available: true }));
    expect(badgeOf(nameInput())).toBe('✓ Available');
  });

  const down = () => {
    throw new TypeError('down');
  };
  it.each<[string, string, Answer, string, number]>([
    ['one label', 'acme', { available: true }, 'Invalid', 0],
    ['three labels', 'eu.acme.example', { available: true }, '✓ Available', 1],
    ['a taken domain', 'acme.example', { available: false }, '✗ Taken', 1],
    ['a refused shape', 'acme.example', { available: false, reason: 'invalid' }, 'Invalid', 1],
    ['a known domain, service down', 'Gmail.com', down, '✗ Taken', 1],
    ['an unknown domain, service down', 'acme.example', new Response('', { status: 500 }), '✓ Available', 1],
  ])('checks %s', async (_, domain, answer, badge, requests) => {
    domainAnswer = answer;
    const user = renderWizard();
    await user.type(domainInput(), domain);
    await settleChecks();
    expect(badgeOf(domainInput())).toBe(badge);
    expect(service.callsTo(DOMAIN_CHECK)).toHaveLength(requests);
    if (requests) expect(checks().at(-1)?.query.get('d')).toBe(domain.toLowerCase());
  });
});

describe('administrator step', () => {
  it('keeps the local part to lower-case mailbox characters and asks for an alternate address when needed', async () => {
    const user = renderWizard();
    await completeStepOne(user);
    await completeStepTwo(user);
    expect(screen.getByRole('heading', { name: 'Secure your account' })).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: '← Back' }));

    expect(screen.getByLabelText('Work email')).toHaveValue('janesmith');
    expect(screen.getByText('janesmith@acme.example', { selector: '.hint strong' })).toBeInTheDocument();
    await user.click(screen.getByRole('radio', { name: /^Not active yet/ }));
    expect(continueButton()).toBeDisabled();
    await user.type(screen.getByLabelText('Alternate email for verification'), 'jane@home');
    expect(continueButton()).toBeDisabled();
    await user.type(screen.getByLabelText('Alternate email for verification'), '.example');
    expect(screen.getByLabelText('Alternate email for verification')).toHaveValue('jane@home.example');
    expect(continueButton()).toBeEnabled();
  });
});

describe('secure step', () => {
  it('lists what is missing until the password passes, matches and consent is given', async () => {
    const user = renderWizard();
    await completeStepOne(user);
    await completeStepTwo(user);
    const onboard = screen.getByRole('button', { name: 'Onboard organisation' });
    expect(screen.getByText("• Password doesn't meet every policy rule above.")).toBeInTheDocument();

    await user.type(screen.getByLabelText('Password'), 'Qbcjanesmith7!');
    expect(screen.getByText(/Does not contain your name/).closest('li')).toHaveClass('is-failing');
    await user.clear(screen.getByLabelText('Password'));
    await user.type(screen.getByLabelText('Password'), 'Qbcdefg7!');
    expect(screen.getByText('Fair')).toBeInTheDocument();
    expect(screen.queryByText("• Password doesn't meet every policy rule above.")).toBeNull();
    await user.type(screen.getByLabelText('Confirm password'), 'Qbcdefg7');
    expect(screen.getByText('✗ Passwords do not match yet.')).toBeInTheDocument();
    await user.type(screen.getByLabelText('Confirm password'), '!');
    expect(screen.getByText('✓ Passwords match.')).toBeInTheDocument();
    expect(screen.getByText('• Tick the consent box to accept the Terms + Privacy.')).toBeInTheDocument();
    expect(onboard).toBeDisabled();
    await user.click(screen.getByRole('checkbox'));
    expect(onboard).toBeEnabled();
  });

  it.each([
    ['Terms of Service', 'I have read the Terms', '1. Who we are'],
    ['Privacy Policy', 'I have read the Policy', '1. Our promise'],
  ])('opens the %s in a dialog without ticking consent', async (title, confirm, firstSection) => {
    const user = renderWizard();
    await completeStepOne(user);
    await completeStepTwo(user);
    await user.click(screen.getByRole('button', { name: title }));
    const dialog = screen.getByRole('dialog', { name: title });
    expect(
      within(dialog).getByText('Effective from sign-up. Material changes require renewed consent.'),
    ).toBeVisible();
    expect(within(dialog).getAllByRole('heading', { level: 3 })).toHaveLength(12);
    expect(within(dialog).getAllByRole('heading', { level: 3 })[0]).toHaveTextContent(firstSection);
    expect(within(dialog).getAllByRole('heading', { level: 3 })[11]).toHaveTextContent('12. Contact');
    await user.click(within(dialog).getByRole('button', { name: confirm }));
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(screen.getByRole('checkbox')).not.toBeChecked();
  });

  it.each<[string, Answer, string]>([
    [
      'organisation_name_taken',
      { error: 'organisation_name_taken' },
      'That organisation is already registered.',
    ],
    [
      'organisation_domain_taken',
      { error: 'organisation_domain_taken' },
      'That domain is already registered.',
    ],
    ['password_policy', { error: 'password_policy' }, 'Password does not meet policy.'],
    ['alt_email_required', { error: 'alt_email_required' }, 'Please enter an alternate email address.'],
    [
      'too_many_attempts',
      { error: 'too_many_attempts' },
      'Too many codes were requested for this sign-up. Please try again in ten minutes.',
    ],
    ['rate_limited', { error: 'rate_limited' }, 'Could not start onboarding: rate_limited'],
    [
      'a failure status',
      new Response('', { status: 502 }),
      'Could not start onboarding: sealed POST /api/zeruzo/api/v1/signup/request-otp failed',
    ],
    [
      'a failure without message',
      () => {
        throw new Error('');
      },
      'Could not start onboarding: request_failed',
    ],
  ])('maps the code request failure %s', async (_, failure, message) => {
    service.on(REQUEST_OTP, failure);
    const user = renderWizard();
    await completeStepOne(user);
    await completeStepTwo(user);
    await completeStepThree(user);
    await user.click(screen.getByRole('button', { name: 'Onboard organisation' }));
    expect(await screen.findByRole('alert')).toHaveTextContent(message);
    expect(screen.getByRole('button', { name: 'Onboard organisation' })).toBeEnabled();
    expect(screen.getByLabelText('Password')).toHaveValue('Qbcdefg7!');
  });
});

describe('verification', () => {
  const verified = {
    party_id: 'p-9',
    tenant_id: 't-9',
    email: 'janesmith@acme.example',
    display_name: 'Jane Smith',
    is_admin: true,
    handle: 'H'.repeat(32),
    org_name: 'Acme Ltd',
    org_domain: 'acme.example',
    country: 'India',
  };

  async function reachStepFour(verifyAnswers: Answer[]) {
    service
      .on(REQUEST_OTP, { otp_id: 'otp-1', delivery_email: 'janesmith@acme.example' })
      .on(VERIFY_OTP, () => verifyAnswers.shift());
    const user = renderWizard();
    await completeStepOne(user);
    await completeStepTwo(user);
    await completeStepThree(user);
    await user.click(screen.getByRole('button', { name: 'Onboard organisation' }));
    await screen.findByRole('heading', { name: 'Verify your mailbox' });
    return user;
  }

  it('sends the whole application sealed and verifies the six digits into a session', async () => {
    const user = await reachStepFour([{ error: 'otp_mismatch' }, verified]);
    expect(service.callsTo(REQUEST_OTP)[0].body).toEqual({
      organisation_name: 'Acme Ltd',
      organisation_domain: 'acme.example',
      admin_email: 'janesmith@acme.example',
      admin_name: 'Jane Smith',
      password: 'Qbcdefg7!',
      country_code: 'India',
      alt_email: '',
      mailbox_live: true,
    });
    expect(screen.getByText('janesmith@acme.example', { selector: 'strong' })).toBeInTheDocument();
    expect(screen.getByLabelText('Digit 1 of 6')).toHaveFocus();
    await user.keyboard('12345');
    const verify = screen.getByRole('button', { name: 'Verify & onboard' });
    expect(verify).toBeDisabled();
    await user.keyboard('6');
    await user.click(verify);
    expect(await screen.findByRole('alert')).toHaveTextContent('Incorrect code. Please try again.');
    expect(readSession()).toBeNull();

    await user.click(screen.getByRole('button', { name: 'Verify & onboard' }));
    expect(await screen.findByRole('heading', { name: 'Your organisation is live.' })).toBeInTheDocument();
    expect(service.callsTo(VERIFY_OTP).at(-1)?.body).toEqual({ otp_id: 'otp-1', code: '123456' });
    expect(readSession()).toEqual({
      partyId: 'p-9',
      tenantId: 't-9',
      email: 'janesmith@acme.example',
      displayName: 'Jane Smith',
      isAdmin: true,
      handle: 'H'.repeat(32),
      orgName: 'Acme Ltd',
      orgDomain: 'acme.example',
      country: 'India',
    });
    expect(screen.getAllByRole('link').map((link) => link.textContent)).toEqual(['Go to dashboard →']);
    expect(document.querySelector('.steps')).toBeNull();
  });

  it('leads to the checkout when the cart holds products', async () => {
    useCart.getState().add('zorvmail', 'team', 3);
    const user = await reachStepFour([verified]);
    await user.keyboard('654321');
    await user.click(screen.getByRole('button', { name: 'Verify & onboard' }));
    expect(await screen.findByRole('link', { name: 'Go to checkout →' })).toHaveAttribute(
      'href',
      '/checkout',
    );
  });

  it.each<[string, Answer, string]>([
    ['otp_expired', { error: 'otp_expired' }, 'Code expired. Please restart onboarding.'],
    ['too_many_attempts', { error: 'too_many_attempts' }, 'Too many attempts. Please restart.'],
    ['weird', { error: 'weird' }, 'Could not verify code: weird'],
    ['an answer without tenant', { party_id: 'p-9' }, 'Could not verify code: verify_failed'],
    ['an empty answer', new Response(' '), 'Could not verify code: empty response'],
  ])('maps the verification failure %s and writes no session', async (_, failure, message) => {
    const user = await reachStepFour([failure]);
    await user.keyboard('111111');
    await user.click(screen.getByRole('button', { name: 'Verify & onboard' }));
    expect(await screen.findByRole('alert')).toHaveTextContent(message);
    expect(readSession()).toBeNull();
  });

  it('empties the code and its error when going back', async () => {
    const user = await reachStepFour([{ error: 'otp_mismatch' }]);
    await user.keyboard('111111');
    await user.click(screen.getByRole('button', { name: 'Verify & onboard' }));
    await screen.findByRole('alert');
    await user.click(screen.getByRole('button', { name: '← Back' }));
    await user.click(screen.getByRole('button', { name: 'Onboard organisation' }));
    await screen.findByRole('heading', { name: 'Verify your mailbox' });
    expect(screen.getByLabelText('Digit 1 of 6')).toHaveValue('');
    expect(screen.queryByRole('alert')).toBeNull();
  });
});
