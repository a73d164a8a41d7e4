import { configure, screen, waitFor, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeService, type FakeService } from '../../test/fakeService';
import { renderPage } from '../../test/renderPage';
import { writeSession } from '../../services/stores/session';
import { SecuritySection } from './SecuritySection';

// Every answer is sealed for real: a round trip with its RSA work takes a while on a busy machine.
configure({ asyncUtilTimeout: 5000 });

const SETUP = '/api/zeruzo/api/v1/me/mfa/setup';
const VERIFY = '/api/zeruzo/api/v1/me/mfa/verify';
const DISABLE = '/api/zeruzo/api/v1/me/mfa/disable';

const fresh = (secret: string) => ({
  enrolled: false,
  secret,
  qr_png_data_uri: `data:image/png;base64,${secret}`,
  account_label: 'ada@acme.example',
});

let service: FakeService;

beforeEach(() => {
  writeSession({
    partyId: 'p-1',
    tenantId: 't-1',
    email: 'ada@acme.example',
    displayName: 'Ada',
    isAdmin: false,
    handle: 'h'.repeat(32),
  });
  service = fakeService();
});

const openDialog = async () => {
  const page = renderPage(<SecuritySection />);
  await page.user.click(await screen.findByRole('button', { name: /Configure|Manage/ }));
  return { ...page, dialog: await screen.findByRole('dialog', { name: 'Set up two-factor authentication' }) };
};

describe('SecuritySection and TwoFactorDialog', () => {
  it('enrols with six digits, then reads the state again', async () => {
    let enrolled = false;
    service
      .on(SETUP, () => (enrolled ? { enrolled: true, account_label: 'ada@acme.example' } : fresh('SECRET1')))
      .on(VERIFY, () => {
        enrolled = true;
        return { ok: true };
      });
    const { user, dialog } = await openDialog();
    expect(screen.getByText('Not yet set up — strongly recommended for admins')).toBeInTheDocument();

    const code = await within(dialog).findByLabelText('6-digit code from your authenticator app');
    expect(code).toHaveFocus();
    const activate = within(dialog).getByRole('button', { name: 'Activate two-factor' });
    await user.type(code, '12 34a5');
    expect(code).toHaveValue('12345');
    expect(activate).toBeDisabled();
    await user.keyboard('{Enter}');
    expect(within(dialog).getByRole('alert')).toHaveTextContent(
      'Enter the 6-digit code from your authenticator app.',
    );
    expect(service.callsTo(VERIFY)).toHaveLength(0);

    await user.type(code, '6');
    await user.click(activate);
    expect(await within(dialog).findByRole('heading', { name: 'Two-factor is ON' })).toBeInTheDocument();
    expect(service.callsTo(VERIFY).at(-1)?.body).toEqual({
      party_id: 'p-1',
      secret: 'SECRET1',
      code: '123456',
    });
    expect(await screen.findByText('ON — required on every sign-in')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Manage' })).toBeInTheDocument();
  });

  it('shows the 30-second hint when the answer has neither ok nor error, keeping the code', async () => {
    service.on(SETUP, fresh('SECRET1')).on(VERIFY, {});
    const { user, dialog } = await openDialog();
    const code = await within(dialog).findByLabelText('6-digit code from your authenticator app');
    await user.type(code, '000000{Enter}');
    expect(await within(dialog).findByRole('alert')).toHaveTextContent(
      "That code didn't match. Wait for the next 30-second window and try again.",
    );
    expect(code).toHaveValue('000000');
  });

  it('without an image offers the secret alone', async () => {
    service.on(SETUP, { enrolled: false, secret: 'SECRET1' });
    const { dialog } = await openDialog();
    expect(
      await within(dialog).findByText('QR unavailable — use the secret on the right.'),
    ).toBeInTheDocument();
    expect(within(dialog).getByText('SECRET1')).toBeInTheDocument();
  });

  it('shows a failing setup in the dialog and as the security row', async () => {
    service.on(SETUP, new Response('', { status: 503 }));
    const { dialog } = await openDialog();
    expect(await within(dialog).findByRole('alert')).toHaveTextContent(`sealed POST ${SETUP} failed`);
    expect(within(dialog).getByRole('button', { name: 'Done' })).toBeInTheDocument();
    expect(
      screen.getByText(`sealed POST ${SETUP} failed`, { selector: '.tf-row-value' }),
    ).toBeInTheDocument();
  });

  it('disables only after confirmation, then offers a fresh secret at once', async () => {
    let enrolled = true;
    service
      .on(SETUP, () => (enrolled ? { enrolled: true, account_label: 'ada@acme.example' } : fresh('SECRET2')))
      .on(DISABLE, () => {
        enrolled = false;
        return { ok: true };
      });
    const confirm = vi.spyOn(window, 'confirm').mockReturnValueOnce(false).mockReturnValueOnce(true);
    const { user, dialog } = await openDialog();
    expect(await within(dialog).findByText('Two-factor is already on.')).toBeInTheDocument();

    await user.click(within(dialog).getByRole('button', { name: 'Disable two-factor' }));
    expect(confirm).toHaveBeenCalledWith(
      'Disable two-factor authentication? Your account will be less secure.',
    );
    expect(service.callsTo(DISABLE)).toHaveLength(0);

    await user.click(within(dialog).getByRole('button', { name: 'Disable two-factor' }));
    expect(await within(dialog).findByText('SECRET2')).toBeInTheDocument();
    expect(within(dialog).getByRole('img', { name: 'Scan with authenticator app' })).toHaveAttribute(
      'src',
      'data:image/png;base64,SECRET2',
    );
    await waitFor(() =>
      expect(screen.getByText('Not yet set up — strongly recommended for admins')).toBeInTheDocument(),
    );
  });

  it('keeps the factor on and shows why when disabling fails', async () => {
    service
      .on(SETUP, { enrolled: true, account_label: 'ada@acme.example' })
      .on(DISABLE, { error: 'forbidden' });
    vi.spyOn(window, 'confirm').mockReturnValue(true);
    const { user, dialog } = await openDialog();
    await user.click(await within(dialog).findByRole('button', { name: 'Disable two-factor' }));
    expect(await within(dialog).findByRole('alert')).toHaveTextContent('forbidden');
    expect(within(dialog).getByText('Two-factor is already on.')).toBeInTheDocument();
    expect(within(dialog).getByRole('button', { name: 'Disable two-factor' })).toBeEnabled();
  });

  it('starts from loading again when reopened', async () => {
    service.on(SETUP, fresh('SECRET1'));
    const { user, dialog } = await openDialog();
    await user.type(await within(dialog).findByLabelText('6-digit code from your authenticator app'), '123');
    await user.click(within(dialog).getByRole('button', { name: 'Cancel' }));
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Configure' }));
    expect(await screen.findByLabelText('6-digit code from your authenticator app')).toHaveValue('');
  });
});
