import { deployment } from '../../app/deployment';

type Invoke = (command: string, args?: Record<string, unknown>) => Promise<unknown>;

/** The global the desktop host injects before any page script runs. */
export interface HostBridge {
  core?: { invoke?: Invoke };
}

/** What the host tells about itself ("meridel_app_info"). */
export interface AppInfo {
  name: string;
  version: string;
  os: string;
  arch: string;
  token_policy: Record<string, unknown>;
}

export interface MeridelDesktop {
  isDesktop: true;
  info: AppInfo | undefined;
  saveRefresh(tenantId: string, partyId: string, refreshToken: string): Promise<unknown>;
  loadRefresh(tenantId: string, partyId: string): Promise<unknown>;
  clearRefresh(tenantId: string, partyId: string): Promise<unknown>;
}

declare global {
  interface Window {
    __MERIDEL_HOST__?: HostBridge;
    meridelDesktop?: MeridelDesktop;
  }
}

export function isDesktopHost(): boolean {
  return typeof window !== 'undefined' && Boolean(window.__MERIDEL_HOST__);
}

/** Inside the host, sends root-relative "/api/" requests to the portal's web origin. */
export function installRequestRewrite(portalOrigin: string = deployment.portalOrigin): void {
  if (!isDesktopHost()) return;
  const keptFetch = window.fetch.bind(window);
  window.fetch = (input: RequestInfo | URL, init?: RequestInit) => {
    const plain = typeof input === 'string' || input instanceof URL;
    const url = plain ? input.toString() : input.url;
    if (!url.startsWith('/api/')) return keptFetch(input, init);
    const target = portalOrigin + url;
    return plain ? keptFetch(target, init) : keptFetch(new Request(target, input), init);
  };
}

/** Publishes `window.meridelDesktop` once the host has answered (or refused) the app-info call. */
export async function publishDesktopObject(): Promise<void> {
  if (!isDesktopHost()) return;
  const invoke = window.__MERIDEL_HOST__?.core?.invoke;
  if (typeof invoke !== 'function') return;
  let info: AppInfo | undefined;
  try {
    info = (await invoke('meridel_app_info')) as AppInfo;
  } catch {
    info = undefined;
  }
  window.meridelDesktop = {
    isDesktop: true,
    info,
    saveRefresh: (tenantId, partyId, refreshToken) =>
      invoke('meridel_token_save', { tenantId, partyId, refreshToken }),
    loadRefresh: (tenantId, partyId) => invoke('meridel_token_load', { tenantId, partyId }),
    clearRefresh: (tenantId, partyId) => invoke('meridel_token_clear', { tenantId, partyId }),
  };
}

export function installDesktopBridge(): void {
  installRequestRewrite();
  void publishDesktopObject();
}
