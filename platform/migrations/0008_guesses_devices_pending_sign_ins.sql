-- Wrong guesses of a secret, counted where every node sees them: `kind` names what is guessed and
-- by what it is counted (a password per account, a code per party, a coupon per address...),
-- `subject` the account, party or address. A guess is counted before its check runs and taken
-- back if it proves right, so concurrent guesses cannot slip past the count.
CREATE TABLE guess_counts (
    kind             TEXT NOT NULL,
    subject          TEXT NOT NULL,
    failures         INTEGER NOT NULL,
    last_failure_at  INTEGER NOT NULL,
    PRIMARY KEY (kind, subject)
);
CREATE INDEX guess_counts_by_age ON guess_counts(last_failure_at);

-- Keys the platform makes for itself at first use (the device cookies' HMAC key), shared by every
-- node on this database; never built in.
CREATE TABLE platform_keys (
    name        TEXT PRIMARY KEY,
    secret      TEXT NOT NULL,           -- base64url
    created_at  INTEGER NOT NULL
);

-- Checked authorization requests waiting for the person to sign in, by the SHA-256 of the id the
-- sign-in form carries. Kept here so that any node can finish a sign-in another node started.
CREATE TABLE oidc_pending_requests (
    id_hash        TEXT PRIMARY KEY,
    address        TEXT NOT NULL,           -- the client address that started it
    request        TEXT NOT NULL,           -- the checked request as JSON
    awaited_party  TEXT,                    -- set once the password was right: waits for the code
    wrong_codes    INTEGER NOT NULL DEFAULT 0,
    created_at     INTEGER NOT NULL,
    expires_at     INTEGER NOT NULL
);
CREATE INDEX oidc_pending_requests_by_expiry ON oidc_pending_requests(expires_at);
CREATE INDEX oidc_pending_requests_by_age ON oidc_pending_requests(created_at);
