import { User, type IdTokenClaims } from 'oidc-client-ts';

interface OidcUserFixture {
  /** Claims beside the issuer, audience and times; the subject is "p-1" unless given. */
  claims?: Record<string, unknown>;
  expiresInSeconds?: number;
  /** What the sign-in carried through the provider (the page to return to). */
  userState?: unknown;
}

/** A user as oidc-client-ts hands it over once the provider has answered. */
export function oidcUser({ claims = {}, expiresInSeconds = 300, userState }: OidcUserFixture = {}): User {
  return new User({
    access_token: 'access',
    token_type: 'Bearer',
    profile: {
      iss: 'https://issuer.test',
      aud: 'meridel-portal-web',
      exp: 0,
      iat: 0,
      sub: 'p-1',
      ...claims,
    } as IdTokenClaims,
    expires_at: Math.floor(Date.now() / 1000) + expiresInSeconds,
    userState,
  });
}
