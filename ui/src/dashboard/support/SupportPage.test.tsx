import { configure, screen, within } from '@testing-library/react';
import { beforeEach, describe, expect, it } from 'vitest';
import { writeSession } from '../../services/stores/session';
import { fakeService, type FakeService } from '../../test/fakeService';
import { renderPage } from '../../test/renderPage';
import DashboardShell from '../DashboardShell';

// Every answer is sealed for real: a round trip with its RSA work takes a while on a busy machine.
configure({ asyncUtilTimeout: 5000 });

const TICKETS = '/api/zizovirured/api/v1/support/tickets';

let service: FakeService;
let stored: Record<string, unknown>[];

beforeEach(() => {
  writeSession({
    partyId: 'p-1',
    tenantId: 't-1',
    email: 'ada@acme.example',
    displayName: 'Ada',
    isAdmin: false,
    handle: 'h'.repeat(32),
  });
  stored = [
    {
      id: 'tk-0000000000-older',
      subject: 'Older',
      message: 'first line\nsecond line',
      status: 'acknowledged',
    },
  ];
  service = fakeService().on(`GET ${TICKETS}`, () => ({ tickets: stored }));
});

const openSupport = () => renderPage(<DashboardShell />, { path: '/dashboard/*', url: '/dashboard/support' });

describe('SupportPage', () => {
  it('lists tickets with their defaults and keeps line breaks', async () => {
    openSupport();
    const older = (await screen.findByText('Older')).closest('li')!;
    expect(within(older).getByText('0000-older · general · normal')).toBeInTheDocument();
    expect(within(older).getByText('acknowledged')).toHaveClass('badge-grey');
    expect(within(older).getByText(/first line/).textContent).toBe('first line\nsecond line');
  });

  it('submits, clears subject and message, keeps the choices and lists the new ticket', async () => {
    service.on(`POST ${TICKETS}`, ({ body }: { body: Record<string, unknown> }) => {
      const ticket = { ...body, id: 'tk-1234567890abcdef', status: 'open' };
      stored = [ticket, ...stored];
      return { ticket };
    });
    const { user } = openSupport();
    const submit = screen.getByRole('button', { name: 'Submit ticket' });
    await user.selectOptions(screen.getByLabelText('Category'), 'billing');
    await user.selectOptions(screen.getByLabelText('Priority'), 'high');
    await user.type(screen.getByLabelText('Subject'), '   ');
    await user.type(screen.getByLabelText('Message'), 'Please check');
    expect(submit).toBeDisabled();
    await user.type(screen.getByLabelText('Subject'), 'Invoice');
    await user.click(submit);

    expect(await screen.findByRole('status')).toHaveTextContent(
      "Ticket 90abcdef submitted. We've also relayed it to support@ostrel.example.",
    );
    expect(service.callsTo(TICKETS).find((call) => call.method === 'POST')?.body).toEqual({
      party_id: 'p-1',
      tenant_id: 't-1',
      email: 'ada@acme.example',
      subject: '   Invoice',
      category: 'billing',
      message: 'Please check',
      priority: 'high',
    });
    expect(screen.getByLabelText('Subject')).toHaveValue('');
    expect(screen.getByLabelText('Message')).toHaveValue('');
    expect(screen.getByLabelText('Category')).toHaveValue('billing');
    expect(screen.getByLabelText('Priority')).toHaveValue('high');
    expect(await screen.findByText('Invoice')).toBeInTheDocument();
  }, 30_000);

  it('keeps what was typed when the ticket cannot be sent', async () => {
    service.on(`POST ${TICKETS}`, { error: 'rate_limited' });
    const { user } = openSupport();
    await user.type(screen.getByLabelText('Subject'), 'Help');
    await user.type(screen.getByLabelText('Message'), 'Now');
    await user.click(screen.getByRole('button', { name: 'Submit ticket' }));
    expect(await screen.findByRole('alert')).toHaveTextContent('Could not submit. Please try again.');
    expect(screen.getByLabelText('Subject')).toHaveValue('Help');
  });
});
