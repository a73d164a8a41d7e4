-- Sessions and admin tokens are purged by their last use on every look-up, sign-up requests by
-- their expiry and outbox mail by its age: each purge finds its rows through an index instead of
-- reading the whole table.
CREATE INDEX sessions_by_last_use ON sessions(last_used_at);
CREATE INDEX admin_tokens_by_last_use ON admin_tokens(last_used_at);
CREATE INDEX signup_requests_by_expiry ON signup_requests(expires_at);
CREATE INDEX signup_requests_by_domain ON signup_requests(organisation_domain);
CREATE INDEX outbox_by_age ON outbox(created_at);
CREATE INDEX oidc_codes_by_expiry ON oidc_codes(expires_at);
CREATE INDEX oidc_refresh_tokens_by_expiry ON oidc_refresh_tokens(expires_at);

-- A sign-up keeps one live code: a new code replaces the old one, and this counts the codes sent
-- for the same organisation so that they can be capped.
ALTER TABLE signup_requests ADD COLUMN codes_sent INTEGER NOT NULL DEFAULT 1;
