import type { WatchedRecord } from '../../services/stores/useStoredRecord';

export type Theme = 'light' | 'dark';

const THEME_KEY = 'meridel.theme';
export const THEME_CHANGE_EVENT = 'meridel-theme-change';

/** The stored choice, or null when there is none, it is not exactly a theme word, or storage fails. */
export function readStoredTheme(): Theme | null {
  try {
    const stored = window.localStorage.getItem(THEME_KEY);
    return stored === 'light' || stored === 'dark' ? stored : null;
  } catch {
    return null;
  }
}

export function resolveTheme(): Theme {
  return (
    readStoredTheme() ?? (window.matchMedia?.('(prefers-color-scheme: dark)').matches ? 'dark' : 'light')
  );
}

export function applyTheme(theme: Theme): void {
  document.documentElement.setAttribute('data-theme', theme === 'light' ? 'light' : 'dark');
}

export function setTheme(theme: Theme): void {
  try {
    window.localStorage.setItem(THEME_KEY, theme);
  } catch {
    // The choice is still applied and announced for this page.
  }
  applyTheme(theme);
  window.dispatchEvent(new CustomEvent<Theme>(THEME_CHANGE_EVENT, { detail: theme }));
}

export function subscribeTheme(listener: (theme: Theme) => void): () => void {
  const onChange = (event: Event) =>
    listener((event as CustomEvent<Theme | undefined>).detail || resolveTheme());
  window.addEventListener(THEME_CHANGE_EVENT, onChange);
  return () => window.removeEventListener(THEME_CHANGE_EVENT, onChange);
}

/** The theme the page shows now: the one last applied, or the stored or system one before that. */
export function currentTheme(): Theme {
  const applied = document.documentElement.getAttribute('data-theme');
  return applied === 'light' || applied === 'dark' ? applied : resolveTheme();
}

/**
 * The theme as components watch it (see `useStoredRecord`); the change event follows every `setTheme`.
 * A page rendered at build time cannot know the theme: its markup says light, and its style sheet
 * draws what the document's theme attribute says from the first paint on.
 */
export const watchedTheme: WatchedRecord<Theme> = {
  event: THEME_CHANGE_EVENT,
  read: currentTheme,
  rendered: 'light',
};

export function initTheme(): Theme {
  const theme = resolveTheme();
  applyTheme(theme);
  return theme;
}
