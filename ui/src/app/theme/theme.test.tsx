import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { initTheme, readStoredTheme, resolveTheme, setTheme, subscribeTheme } from './theme';
import { ThemeToggle } from './ThemeToggle';

// jsdom has no matchMedia: each test says what the system prefers.
function prefersDark(dark: boolean) {
  window.matchMedia = (query: string) =>
    ({ matches: dark && query === '(prefers-color-scheme: dark)', media: query }) as MediaQueryList;
}

describe('theme', () => {
  it.each([
    ['light', 'light', true, 'light'],
    ['dark', 'dark', false, 'dark'],
    ['"dark"', null, false, 'light'],
    ['Dark', null, true, 'dark'],
    ['', null, true, 'dark'],
    [null, null, false, 'light'],
  ])('stored %j reads as %j and resolves with a dark system = %j to %j', (stored, read, dark, resolved) => {
    if (stored !== null) localStorage.setItem('meridel.theme', stored);
    prefersDark(dark);
    expect(readStoredTheme()).toBe(read);
    expect(resolveTheme()).toBe(resolved);
    expect(initTheme()).toBe(resolved);
    expect(document.documentElement.dataset.theme).toBe(resolved);
  });

  it('falls back to the system preference and still applies and announces when storage fails', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    prefersDark(true);
    expect(resolveTheme()).toBe('dark');
    const listener = vi.fn();
    const unsubscribe = subscribeTheme(listener);
    setTheme('light');
    unsubscribe();
    expect(document.documentElement.dataset.theme).toBe('light');
    expect(listener).toHaveBeenCalledWith('light');
  });

  it('stores the bare word and a change reaches every mounted toggle', async () => {
    prefersDark(false);
    render(
      <>
        <ThemeToggle />
        <ThemeToggle />
      </>,
    );
    const [first, second] = screen.getAllByRole('button', { name: 'Switch to dark mode' });
    await userEvent.click(first);
    expect(localStorage.getItem('meridel.theme')).toBe('dark');
    expect(second).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getAllByRole('button', { name: 'Switch to light mode' })).toHaveLength(2);
    act(() => setTheme('light'));
    expect(first).toHaveAttribute('aria-pressed', 'false');
  });

  it('gives listeners the resolved theme when an event carries no detail', () => {
    localStorage.setItem('meridel.theme', 'dark');
    const listener = vi.fn();
    const unsubscribe = subscribeTheme(listener);
    window.dispatchEvent(new CustomEvent('meridel-theme-change'));
    unsubscribe();
    expect(listener).toHaveBeenCalledWith('dark');
  });
});
