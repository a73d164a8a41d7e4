import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import * as oidcSession from '../sso/oidcSession';
import * as singleSignOn from '../sso/singleSignOn';
import { SingleSignOnButton } from './SingleSignOnButton';

const pageShown = (persisted: boolean) =>
  act(() => {
    window.dispatchEvent(new PageTransitionEvent('pageshow', { persisted }));
  });

describe('SingleSignOnButton', () => {
  it('is ready again when the page comes back from the back/forward cache', async () => {
    vi.spyOn(oidcSession, 'wireOidcSession').mockImplementation(() => {});
    // The redirect to the provider is under way: the start never settles on this page.
    vi.spyOn(singleSignOn, 'startSingleSignOn').mockReturnValue(new Promise(() => {}));
    render(<SingleSignOnButton returnPath="/dashboard" onFailure={() => {}} />);
    const button = screen.getByRole('button', { name: '🔐 Sign in with ZeruZO' });

    await userEvent.click(button);
    expect(button).toBeDisabled();
    await pageShown(false);
    expect(button).toBeDisabled();
    await pageShown(true);
    expect(button).toBeEnabled();
  });
});
