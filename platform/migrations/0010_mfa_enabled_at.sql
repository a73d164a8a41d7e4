-- When the second factor was turned on: refresh tokens granted before it belong to sign-ins that
-- never showed a code, and stop working.
ALTER TABLE mfa_factors ADD COLUMN enabled_at INTEGER;
