-- Single sign-on: authorization codes and refresh tokens of the OpenID Connect provider.
-- Only each secret's SHA-256 is kept. A family is everything issued from one code.
CREATE TABLE oidc_codes (
    code_hash       TEXT PRIMARY KEY,
    family_id       TEXT NOT NULL,
    client_id       TEXT NOT NULL,
    redirect_uri    TEXT NOT NULL,
    party_id        TEXT NOT NULL REFERENCES parties(id) ON DELETE CASCADE,
    scope           TEXT NOT NULL,
    nonce           TEXT NOT NULL,
    code_challenge  TEXT NOT NULL,
    auth_time       INTEGER NOT NULL,
    expires_at      INTEGER NOT NULL,
    redeemed        INTEGER NOT NULL
);

CREATE TABLE oidc_refresh_tokens (
    token_hash  TEXT PRIMARY KEY,
    family_id   TEXT NOT NULL,
    client_id   TEXT NOT NULL,
    party_id    TEXT NOT NULL REFERENCES parties(id) ON DELETE CASCADE,
    scope       TEXT NOT NULL,
    auth_time   INTEGER NOT NULL,
    expires_at  INTEGER NOT NULL,
    state       TEXT NOT NULL             -- active, rotated (replaced by a newer one) or revoked
);
CREATE INDEX oidc_refresh_tokens_by_family ON oidc_refresh_tokens(family_id);
