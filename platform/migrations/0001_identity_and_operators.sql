-- Tenants (organisations) and the parties that belong to them.
CREATE TABLE tenants (
    id          TEXT PRIMARY KEY,
    name        TEXT NOT NULL,
    name_key    TEXT NOT NULL UNIQUE,   -- lower case, single spaces: what "taken" compares
    domain      TEXT NOT NULL UNIQUE,   -- lower case
    country     TEXT NOT NULL,
    created_at  INTEGER NOT NULL
);

CREATE TABLE parties (
    id             TEXT PRIMARY KEY,
    tenant_id      TEXT NOT NULL REFERENCES tenants(id) ON DELETE CASCADE,
    email          TEXT NOT NULL UNIQUE,  -- lower case
    display_name   TEXT NOT NULL,
    handle         TEXT NOT NULL UNIQUE,
    is_admin       INTEGER NOT NULL,
    password_hash  TEXT NOT NULL,         -- argon2id, encoded
    created_at     INTEGER NOT NULL
);
CREATE INDEX parties_by_tenant ON parties(tenant_id);

-- A sign-up waiting for its one-time code. Holds the application with the password already hashed.
CREATE TABLE signup_requests (
    id                 TEXT PRIMARY KEY,
    code_hash          TEXT NOT NULL,
    organisation_name  TEXT NOT NULL,
    organisation_domain TEXT NOT NULL,
    admin_email        TEXT NOT NULL,
    admin_name         TEXT NOT NULL,
    password_hash      TEXT NOT NULL,
    country            TEXT NOT NULL,
    delivery_email     TEXT NOT NULL,
    failed_attempts    INTEGER NOT NULL DEFAULT 0,
    expires_at         INTEGER NOT NULL,
    created_at         INTEGER NOT NULL
);

-- Party sessions behind the session cookie; only the token's SHA-256 is kept.
CREATE TABLE sessions (
    token_hash    TEXT PRIMARY KEY,
    party_id      TEXT NOT NULL REFERENCES parties(id) ON DELETE CASCADE,
    created_at    INTEGER NOT NULL,
    last_used_at  INTEGER NOT NULL
);
CREATE INDEX sessions_by_party ON sessions(party_id);

-- Console operators and their admin tokens (SHA-256 only).
CREATE TABLE operators (
    id             TEXT PRIMARY KEY,
    email          TEXT NOT NULL UNIQUE,  -- lower case
    name           TEXT NOT NULL,
    password_hash  TEXT NOT NULL,
    created_at     INTEGER NOT NULL
);

CREATE TABLE admin_tokens (
    token_hash    TEXT PRIMARY KEY,
    operator_id   TEXT NOT NULL REFERENCES operators(id) ON DELETE CASCADE,
    created_at    INTEGER NOT NULL,
    last_used_at  INTEGER NOT NULL
);

-- Mail the platform would send; the local profile shows it instead.
CREATE TABLE outbox (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    recipient   TEXT NOT NULL,            -- lower case
    subject     TEXT NOT NULL,
    body        TEXT NOT NULL,
    created_at  INTEGER NOT NULL
);
CREATE INDEX outbox_by_recipient ON outbox(recipient);

-- The configuration service's product list, in its order; empty until products are loaded.
CREATE TABLE products (
    position  INTEGER PRIMARY KEY,
    id        TEXT NOT NULL UNIQUE,
    record    TEXT NOT NULL              -- the product record as JSON
);
