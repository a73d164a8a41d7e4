import { debPackageSizes } from './packageFacts';

const { installed } = debPackageSizes();

/** What the desktop client adds, in the order the download page shows it. */
export const featureCards = [
  {
    title: 'Thin & fast',
    body: `${installed ? `~${installed} install. ` : ''}System WebView (no bundled Chromium).`,
  },
  {
    title: 'Same web. Same account.',
    body: 'Identical ZorvSSO + TOTP flows. Sign in once on either surface — your session syncs.',
  },
  {
    title: 'OS keychain auth',
    body: 'Refresh tokens live in Apple Keychain / Windows Credential Manager / Linux libsecret. Access tokens never touch disk.',
  },
  {
    title: 'Background-aware',
    body: 'Tray icon, native notifications, optional launch on login. Closes to tray on macOS + Windows.',
  },
] as const;
