import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { PasswordField } from './PasswordField';

function Form({ testId, onSubmit }: { testId?: string; onSubmit?(): void }) {
  const [value, setValue] = useState('');
  return (
    <form
      onSubmit={(event) => {
        event.preventDefault();
        onSubmit?.();
      }}
    >
      <PasswordField label="Password" value={value} onChange={setValue} testId={testId} />
      <button type="submit">Next</button>
    </form>
  );
}

describe('PasswordField', () => {
  it('shows and hides the typed value without losing it', async () => {
    const user = userEvent.setup();
    render(<Form />);
    const input = screen.getByLabelText('Password');
    await user.type(input, 's3cret!');
    expect(input).toHaveAttribute('type', 'password');

    await user.click(screen.getByRole('button', { name: 'Show password' }));
    expect(input).toHaveAttribute('type', 'text');
    expect(input).toHaveValue('s3cret!');
    const hide = screen.getByRole('button', { name: 'Hide password' });
    expect(hide).toHaveAttribute('aria-pressed', 'true');

    await user.click(hide);
    expect(input).toHaveAttribute('type', 'password');
    expect(input).toHaveValue('s3cret!');
    expect(screen.getByRole('button', { name: 'Show password' })).toHaveAttribute('aria-pressed', 'false');
  });

  it('is skipped by Tab and never submits the form', async () => {
    const user = userEvent.setup();
    const onSubmit = vi.fn();
    render(<Form onSubmit={onSubmit} />);
    await user.click(screen.getByLabelText('Password'));
    await user.tab();
    expect(screen.getByRole('button', { name: 'Next' })).toHaveFocus();
    await user.click(screen.getByRole('button', { name: 'Show password' }));
    expect(onSubmit).not.toHaveBeenCalled();
  });

  it.each([
    [undefined, 'password-eye'],
    ['admin-password', 'admin-password-eye'],
  ])('marks the eye button for tests (test id %s)', (testId, eyeId) => {
    render(<Form testId={testId} />);
    expect(screen.getByRole('button', { name: 'Show password' })).toHaveAttribute('data-testid', eyeId);
    if (testId) expect(screen.getByTestId(testId)).toBe(screen.getByLabelText('Password'));
  });
});
