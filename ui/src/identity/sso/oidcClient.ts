import { UserManager, WebStorageStateStore } from 'oidc-client-ts';
import { deployment } from '../../app/deployment';
import { isDesktopHost } from '../../services/desktop/bridge';
import { RefreshTokenInMemoryStore } from './refreshTokenStore';

/** Prefix of every key the client keeps in local storage. */
export const OIDC_STORE_PREFIX = 'meridel.portal.oidc.';

const DEFAULT_CLIENT_ID = 'meridel-portal-web';
const DEFAULT_REDIRECT_PATH = '/auth/callback';
const DEFAULT_SCOPES = 'openid profile email offline_access meridel.all';

/**
 * The provider's issuer address for this page. When the deployment places the provider on the
 * portal's own web origin, a browser page reaches it on the origin that actually served the page
 * (the local platform may run on any port); inside the desktop host the page origin is the app
 * scheme, so the configured issuer is used as it is.
 */
export function oidcAuthority(
  origin: string = window.location.origin,
  inHost: boolean = isDesktopHost(),
): string {
  const issuer = deployment.oidcIssuer;
  const portalPrefix = deployment.portalOrigin + '/';
  if (inHost || !issuer.startsWith(portalPrefix)) return issuer;
  return origin + issuer.slice(deployment.portalOrigin.length);
}

/** The callback address follows the page's origin: the web origin in a browser, the app scheme in the host. */
export function oidcRedirectUri(origin: string = window.location.origin): string {
  return origin + (deployment.oidcRedirectPath || DEFAULT_REDIRECT_PATH);
}

let client: UserManager | undefined;

/** The page's one client, created on first use. */
export function getOidcClient(): UserManager {
  if (client) return client;
  const webStore = new WebStorageStateStore({ prefix: OIDC_STORE_PREFIX, store: window.localStorage });
  client = new UserManager({
    authority: oidcAuthority(),
    client_id: deployment.oidcClientId || DEFAULT_CLIENT_ID,
    redirect_uri: oidcRedirectUri(),
    post_logout_redirect_uri: window.location.origin,
    response_type: 'code',
    response_mode: 'query',
    scope: deployment.oidcScopes || DEFAULT_SCOPES,
    // The user outlives the window; the pending request's state sits beside it.
    userStore: isDesktopHost() ? new RefreshTokenInMemoryStore(webStore) : webStore,
    stateStore: webStore,
    automaticSilentRenew: true,
    loadUserInfo: true,
  });
  return client;
}
