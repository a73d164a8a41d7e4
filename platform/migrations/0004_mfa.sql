-- The second sign-in factor (time-based one-time passwords) of a party. Both secrets are kept
-- sealed with a key of the data folder, never in clear.
CREATE TABLE mfa_factors (
    party_id            TEXT PRIMARY KEY REFERENCES parties(id) ON DELETE CASCADE,
    pending_secret      TEXT,             -- made by setup, kept only until a code confirms it
    pending_created_at  INTEGER,          -- setups within a while answer the same pending secret
    secret              TEXT,             -- the confirmed secret; never answered to anyone
    enabled             INTEGER NOT NULL DEFAULT 0 CHECK (enabled IN (0, 1)),
    last_used_step      INTEGER,          -- codes of this step and earlier ones are refused
    updated_at          INTEGER NOT NULL,
    CHECK (enabled = 0 OR secret IS NOT NULL),
    CHECK ((pending_secret IS NULL) = (pending_created_at IS NULL))
);
