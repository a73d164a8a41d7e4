import { act, configure, screen, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeService, type FakeService } from '../../test/fakeService';
import { landedOn, renderPage } from '../../test/renderPage';
import { useCart } from '../../services/stores/cart';
import { readSession, writeSession, type Session } from '../../services/stores/session';
import { readGrantsCache } from '../grants';
import { readLastOrder } from '../order';
import { SessionEndGuard } from '../../app/SessionEndGuard';
import CheckoutPage from './CheckoutPage';
import { BILLING_UNAVAILABLE } from './api/messages';

const BILLING = '/api/zizovirured/api/v1/';
const CHECKOUT = `${BILLING}billing/checkout`;
const VALIDATE = `${BILLING}billing/coupons/validate`;

const session: Session = {
  partyId: 'p-1',
  tenantId: 't-1',
  email: 'ada@lumen.example',
  displayName: 'Ada Byron',
  isAdmin: true,
  handle: 'AbCdEfGhIjKlMnOpQrStUvWxYz012345',
  orgName: 'Lumen Works',
  orgDomain: 'lumen.example',
  country: 'Germany',
};

const confirmed = {
  payment_ref: 'PAY-7Q2X',
  status: 'succeeded',
  billing_cycle: 'annual',
  monthly_subtotal: 300,
  discount: 540,
  coupon_code: 'LAUNCH15',
  coupon_discount: 459,
  total_today: 2601,
  subscriptions: [
    { grant_id: 'g-1', product_id: 'zorvhealth', plan_id: 'team', seats: 25, subscription_code: 'ZRV-1' },
  ],
};

// Every answer goes through the page's real sealing on a busy machine: allow the time a person would.
configure({ asyncUtilTimeout: 5000 });

let service: FakeService;
beforeEach(() => {
  useCart.getState().clear();
  useCart.getState().add('zorvhealth', 'team', 25);
  writeSession(session);
  service = fakeService()
    .on(`GET ${BILLING}billing/coupons/active`, {
      coupons: [
        {
          code: 'LAUNCH15',
          description: '15% off',
          discount_kind: 'percent',
          discount_value: 15,
          end_date: '2026-12-31',
        },
        {
          code: 'BIG500',
          discount_kind: 'amount',
          discount_value: 500,
          end_date: '2026-06-30',
          min_subtotal: 2000,
        },
      ],
    })
    .on(`POST ${VALIDATE}`, { valid: true, code: 'LAUNCH15', description: '15% off', discount: 459 });
});

function openCheckout() {
  const page = renderPage(<CheckoutPage />, { path: '/checkout' });
  const payButton = () => screen.getByRole('button', { name: /^(Confirm & pay|Processing)/ });
  const fillTestCard = () =>
    page.user.click(screen.getByRole('button', { name: 'Visa · Credit · 4242 4242' }));
  return { ...page, payButton, fillTestCard };
}

describe('CheckoutPage', { timeout: 30_000 }, () => {
  it('pays an annual order by test card with a coupon and opens the confirmation', async () => {
    service.on(`POST ${CHECKOUT}`, confirmed);
    const { user, payButton, fillTestCard } = openCheckout();

    expect(screen.getByText('@AbCdEfGhIjKlMn…')).toBeInTheDocument();
    expect(payButton()).toHaveTextContent('Confirm & pay $3060');
    expect(payButton()).toBeDisabled();
    await fillTestCard();
    expect(screen.getByLabelText('Cardholder name')).toHaveValue('Test User');
    expect(screen.getByText('✓ Looks good · Visa credit')).toBeInTheDocument();

    await user.click(screen.getByText('View 2 available offers'));
    await user.click(screen.getByRole('button', { name: /^LAUNCH15/ }));
    expect(screen.getByLabelText('Coupon code')).toHaveValue('LAUNCH15');
    await user.click(screen.getByRole('button', { name: 'Apply' }));
    expect(await screen.findByText('✓ 15% off')).toBeInTheDocument();
    expect(screen.getByText('Coupon (LAUNCH15)').nextSibling).toHaveTextContent('−$459');
    expect(service.callsTo(VALIDATE)[0].body).toEqual({ code: 'LAUNCH15', subtotal: 3060 });

    await user.click(payButton());
    expect(await screen.findByText(landedOn('/order/success'))).toBeInTheDocument();
    expect(service.callsTo(CHECKOUT)[0].body).toMatchObject({
      party_id: 'p-1',
      billing_cycle: 'annual',
      payment_method: 'card',
      card_brand: 'visa',
      card_last4: '4242',
      cardholder_name: 'Test User',
      billing_email: 'ada@lumen.example',
      company_name: 'Lumen Works',
      country: 'Germany',
      coupon_code: 'LAUNCH15',
    });
    expect(readLastOrder()).toMatchObject({
      paymentRef: 'PAY-7Q2X',
      subscriptions: [{ subscriptionCode: 'ZRV-1' }],
    });
    expect(useCart.getState().items).toEqual([]);
  });

  it('keeps the cart and stores nothing when the billing service fails, and lets the user try again', async () => {
    service.on(`POST ${CHECKOUT}`, new Response('', { status: 503 }));
    const { user, payButton, fillTestCard } = openCheckout();
    await fillTestCard();
    await user.click(payButton());

    expect(await screen.findByRole('alert')).toHaveTextContent(BILLING_UNAVAILABLE);
    expect(useCart.getState().items).toHaveLength(1);
    expect(readLastOrder()).toBeNull();
    expect(readGrantsCache('p-1')).toEqual([]);
    expect(payButton()).toBeEnabled();

    service.on(`POST ${CHECKOUT}`, confirmed);
    await user.click(payButton());
    expect(await screen.findByText(landedOn('/order/success'))).toBeInTheDocument();
  });

  it('sends one order when "Confirm & pay" is pressed twice before the page redraws', async () => {
    let answer: (value: unknown) => void = () => undefined;
    service.on(`POST ${CHECKOUT}`, () => new Promise((resolve) => (answer = resolve)));
    const { payButton, fillTestCard } = openCheckout();
    await fillTestCard();

    const button = payButton();
    act(() => {
      button.click();
      button.click();
    });
    expect(payButton()).toBeDisabled();
    expect(payButton()).toHaveTextContent('Processing…');
    await vi.waitFor(() => expect(service.callsTo(CHECKOUT)).toHaveLength(1));
    await act(async () => answer(confirmed));
    expect(await screen.findByText(landedOn('/order/success'))).toBeInTheDocument();
    expect(service.callsTo(CHECKOUT)).toHaveLength(1);
  });

  it('pays by invoice without card fields and shows a refusal word in the error line', async () => {
    service.on(`POST ${CHECKOUT}`, { error: 'seats_out_of_range' });
    const { user, payButton } = openCheckout();
    await user.click(screen.getByRole('radio', { name: /Invoice/ }));
    expect(screen.queryByLabelText('Card number')).not.toBeInTheDocument();
    await user.click(screen.getByRole('radio', { name: /Monthly/ }));
    await user.click(payButton());

    expect(await screen.findByRole('alert')).toHaveTextContent('seats_out_of_range');
    const body = service.callsTo(CHECKOUT)[0].body;
    expect(body).toMatchObject({ payment_method: 'invoice', billing_cycle: 'monthly', auto_renewal: true });
    expect(body).not.toHaveProperty('card_last4');
    expect(useCart.getState().items).toHaveLength(1);
  });

  it.each([
    ['contact_sales', 'Items priced by our team cannot be bought here'],
    ['invalid_seats', 'Each product takes from 1 to 10,000 seats.'],
    ['coupon_exhausted', 'This coupon has reached its maximum uses. Remove the coupon and try again.'],
    ['coupon_min_subtotal_not_met', "Cart subtotal is below this coupon's minimum."],
  ])('explains the refusal %s in a sentence', async (word, sentence) => {
    service.on(`POST ${CHECKOUT}`, { error: word });
    const { user, payButton } = openCheckout();
    await user.click(screen.getByRole('radio', { name: /Invoice/ }));
    await user.click(payButton());
    const alert = await screen.findByRole('alert');
    expect(alert).toHaveTextContent(sentence);
    expect(alert).not.toHaveTextContent(word);
  });

  it('refuses a line without a price before sending anything, pointing to the sales contact', async () => {
    useCart.getState().add('zorvhealth', 'sovereign', 40);
    const { user, payButton } = openCheckout();
    await user.click(screen.getByRole('radio', { name: /Invoice/ }));
    await user.click(payButton());
    expect(screen.getByRole('alert')).toHaveTextContent(/sales@ostrel\.example/);
    expect(service.callsTo(CHECKOUT)).toEqual([]);
  });

  it.each([
    ['an e-mail without "@"', 'Billing email', 'billing', 'Please enter a valid billing email.'],
    ['an empty company', 'Company / legal name', '', 'Please enter your company name.'],
  ])('refuses %s before sending anything', async (_, field, typed, message) => {
    const { user, payButton } = openCheckout();
    await user.click(screen.getByRole('radio', { name: /Bank transfer/ }));
    await user.clear(screen.getByLabelText(field));
    if (typed) await user.type(screen.getByLabelText(field), typed);
    await user.click(payButton());
    expect(screen.getByRole('alert')).toHaveTextContent(message);
    expect(service.callsTo(CHECKOUT)).toEqual([]);
  });

  it('leads to the sign-in, keeping the cart, when the platform no longer accepts the session', async () => {
    service.on(`POST ${CHECKOUT}`, Response.json({ error: 'unauthorised' }, { status: 401 }));
    const { user, router } = renderPage(
      <>
        <SessionEndGuard />
        <CheckoutPage />
      </>,
      { path: '/checkout' },
    );
    await user.click(screen.getByRole('radio', { name: /Invoice/ }));
    await user.click(screen.getByRole('button', { name: /^Confirm & pay/ }));
    expect(await screen.findByText(landedOn('/login'))).toBeInTheDocument();
    expect(router.state.location.search).toBe('?ended=1&next=%2Fcheckout');
    expect(useCart.getState().items).toHaveLength(1);
  });

  it('sends a visitor without session to sign-up', async () => {
    writeSession(null);
    const { user, payButton } = openCheckout();
    await user.click(screen.getByRole('radio', { name: /Invoice/ }));
    await user.click(payButton());
    expect(screen.getByRole('alert')).toHaveTextContent('Please onboard your organisation first.');
    expect(await screen.findByText(landedOn('/signup'))).toBeInTheDocument();
  });

  it.each([
    [
      'a refused coupon',
      { valid: false, code: 'OLD', error: 'coupon_expired' },
      'This coupon has expired or is not yet valid.',
    ],
    ['a failing coupon service', new Response('', { status: 502 }), 'Network error checking the coupon.'],
  ])('explains %s and takes nothing off', async (_, verdict, message) => {
    service.on(`POST ${VALIDATE}`, verdict);
    const { user, payButton } = openCheckout();
    await user.type(screen.getByLabelText('Coupon code'), 'old!');
    expect(screen.getByLabelText('Coupon code')).toHaveValue('OLD');
    await user.click(screen.getByRole('button', { name: 'Apply' }));
    expect(await screen.findByText(message)).toBeInTheDocument();
    expect(payButton()).toHaveTextContent('Confirm & pay $3060');
  });

  it('caps an applied coupon at the amount due, also after a change of cycle', async () => {
    service.on(`POST ${VALIDATE}`, { valid: true, code: 'HUGE', discount: 5000 });
    const { user, payButton } = openCheckout();
    await user.type(screen.getByLabelText('Coupon code'), 'HUGE');
    await user.click(screen.getByRole('button', { name: 'Apply' }));
    const summary = screen.getByRole('region', { name: 'Your order' });
    expect(await within(summary).findByText('Coupon (HUGE)')).toBeInTheDocument();
    expect(within(summary).getByText('−$3060')).toBeInTheDocument();
    expect(payButton()).toHaveTextContent('Confirm & pay $0');
    await user.click(screen.getByRole('radio', { name: /Monthly/ }));
    expect(await within(summary).findByText('−$300')).toBeInTheDocument();
    expect(screen.getByLabelText('Coupon code')).toBeDisabled();
    await user.click(screen.getByRole('button', { name: 'Remove' }));
    expect(screen.getByLabelText('Coupon code')).toHaveValue('');
    expect(payButton()).toHaveTextContent('Confirm & pay $300');
  });

  it('completes a session that lacks organisation details from the billing profile', async () => {
    const { orgName: _, country: __, ...partial } = session;
    writeSession(partial);
    service.on(`GET ${BILLING}me`, { party_id: 'p-1', org_name: 'Lumen Works GmbH', country: 'Austria' });
    openCheckout();

    expect(await screen.findByDisplayValue('Lumen Works GmbH')).toBeInTheDocument();
    expect(screen.getByLabelText('Country')).toHaveValue('Austria');
    expect(readSession()).toMatchObject({
      orgName: 'Lumen Works GmbH',
      country: 'Austria',
      email: session.email,
    });
    expect(service.callsTo(`${BILLING}me`)[0].query.get('party_id')).toBe('p-1');
  });

  it('sends an empty cart back to the cart page', async () => {
    useCart.getState().clear();
    openCheckout();
    expect(await screen.findByText(landedOn('/cart'))).toBeInTheDocument();
  });
});
