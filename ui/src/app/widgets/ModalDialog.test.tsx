import { fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ModalDialog } from './ModalDialog';

function dialog(open: boolean, onClose = vi.fn(), title = 'Terms') {
  return (
    <ModalDialog open={open} onClose={onClose} title={title} footer={<button type="button">Agree</button>}>
      <p>Body text</p>
    </ModalDialog>
  );
}

afterEach(() => {
  document.body.style.overflow = '';
});

describe('ModalDialog', () => {
  it('renders nothing while closed and ignores Escape', () => {
    const onClose = vi.fn();
    render(dialog(false, onClose));
    expect(screen.queryByRole('dialog')).toBeNull();
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(onClose).not.toHaveBeenCalled();
  });

  it.each(['', 'clip', 'scroll'])(
    'locks scrolling and restores exactly %j when closed or unmounted',
    (before) => {
      document.body.style.overflow = before;
      const { rerender, unmount } = render(dialog(true));
      expect(document.body.style.overflow).toBe('hidden');
      rerender(dialog(false));
      expect(document.body.style.overflow).toBe(before);
      rerender(dialog(true));
      unmount();
      expect(document.body.style.overflow).toBe(before);
    },
  );

  it('asks only the open dialog to close on Escape', () => {
    const closedOne = vi.fn();
    const openOne = vi.fn();
    render(
      <>
        {dialog(false, closedOne, 'First')}
        {dialog(true, openOne, 'Second')}
      </>,
    );
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(openOne).toHaveBeenCalledTimes(1);
    expect(closedOne).not.toHaveBeenCalled();
  });

  it('closes on the backdrop and "×" but not on clicks inside the panel', async () => {
    const user = userEvent.setup();
    const onClose = vi.fn();
    render(dialog(true, onClose));
    await user.click(screen.getByText('Body text'));
    await user.click(screen.getByRole('heading', { name: 'Terms' }));
    await user.click(screen.getByRole('button', { name: 'Agree' }));
    expect(onClose).not.toHaveBeenCalled();

    await user.click(screen.getByRole('button', { name: 'Close' }));
    expect(onClose).toHaveBeenCalledTimes(1);
    await user.click(screen.getByRole('dialog').parentElement as HTMLElement);
    expect(onClose).toHaveBeenCalledTimes(2);
    // The owner decides: the dialog is still there.
    expect(screen.getByRole('dialog', { name: 'Terms' })).toBeInTheDocument();
  });

  it('takes the focus, keeps Tab inside the panel and hands the focus back to its opener', async () => {
    const user = userEvent.setup();
    function Page({ open }: { open: boolean }) {
      return (
        <>
          <button type="button">Opener</button>
          {dialog(open)}
          <button type="button">Behind</button>
        </>
      );
    }
    const { rerender } = render(<Page open={false} />);
    screen.getByRole('button', { name: 'Opener' }).focus();
    rerender(<Page open />);
    const close = screen.getByRole('button', { name: 'Close' });
    expect(close).toHaveFocus();

    await user.tab();
    expect(screen.getByRole('button', { name: 'Agree' })).toHaveFocus();
    await user.tab();
    expect(close).toHaveFocus();
    await user.tab({ shift: true });
    expect(screen.getByRole('button', { name: 'Agree' })).toHaveFocus();

    rerender(<Page open={false} />);
    expect(screen.getByRole('button', { name: 'Opener' })).toHaveFocus();
  });
});
