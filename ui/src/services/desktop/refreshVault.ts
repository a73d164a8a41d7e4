import type { Session } from '../stores/session';
import { isDesktopHost, type MeridelDesktop } from './bridge';

/** The keyring files one refresh token per tenant and party. */
export type VaultAccount = Pick<Session, 'tenantId' | 'partyId'>;

const PUBLICATION_POLL_MS = 10;
// The host answers the app-info call in a few milliseconds; a host that never answers gets no
// keyring traffic rather than a page that waits for ever.
const PUBLICATION_WAIT_MS = 5_000;

/**
 * The desktop object once the host has published it (publication may come after the first
 * render); undefined in a browser and inside a host that offers no invoke operation.
 */
export async function desktopVault(): Promise<MeridelDesktop | undefined> {
  if (!isDesktopHost()) return undefined;
  const deadline = Date.now() + PUBLICATION_WAIT_MS;
  while (!window.meridelDesktop) {
    if (typeof window.__MERIDEL_HOST__?.core?.invoke !== 'function' || Date.now() > deadline) {
      return undefined;
    }
    await new Promise((resolve) => setTimeout(resolve, PUBLICATION_POLL_MS));
  }
  return window.meridelDesktop;
}

/** The host rejects with a text that carries the keyring's own description. */
export function keyringText(reason: unknown): string {
  if (typeof reason === 'string') return reason;
  if (reason instanceof Error) return reason.message;
  return String(reason);
}

/** Keeps the token in the desktop keyring (nothing in a browser); rejects with the host's text. */
export async function saveRefreshToken(account: VaultAccount, refreshToken: string): Promise<void> {
  const desktop = await desktopVault();
  if (desktop) await desktop.saveRefresh(account.tenantId, account.partyId, refreshToken);
}

/** The kept token, or null when there is none; rejects with the host's text when the keyring fails. */
export async function loadRefreshToken(account: VaultAccount): Promise<string | null> {
  const desktop = await desktopVault();
  if (!desktop) return null;
  const token = await desktop.loadRefresh(account.tenantId, account.partyId);
  return typeof token === 'string' && token !== '' ? token : null;
}

/** Removes the account's entry (nothing kept is no failure); rejects with the host's text. */
export async function clearRefreshToken(account: VaultAccount): Promise<void> {
  const desktop = await desktopVault();
  if (desktop) await desktop.clearRefresh(account.tenantId, account.partyId);
}

/**
 * The keyring half of signing out, after the session itself is gone: resolves to the line the
 * page shows when the keyring refused to forget the token, else null.
 */
export async function forgetDesktopSignIn(account: VaultAccount | null): Promise<string | null> {
  if (!account) return null;
  try {
    await clearRefreshToken(account);
    return null;
  } catch (reason) {
    return `Signed out, but the desktop keyring could not be cleared: ${keyringText(reason)}`;
  }
}
