-- The billing cycle: where each grant stands in it, and what its order charged for it, so that
-- renewals and every figure use the price the customer agreed to, not a price recomputed later.
ALTER TABLE grants ADD COLUMN status TEXT NOT NULL DEFAULT 'active'
    CHECK (status IN ('active', 'grace', 'expired'));
-- Terms paid so far; the current term ends that many cycles after start_date, which keeps a
-- grant bought on the 31st on the last day of short months without drifting to the 28th.
ALTER TABLE grants ADD COLUMN terms INTEGER NOT NULL DEFAULT 1 CHECK (terms >= 1);
-- While in grace: the last day a retried charge can still renew the grant.
ALTER TABLE grants ADD COLUMN grace_until TEXT;
-- The day of the last failed charge, so that a grant in grace is retried once a day at most.
ALTER TABLE grants ADD COLUMN last_attempt_on TEXT;
-- Whole dollars per seat per month and the grant's monthly amount, as its order priced them;
-- NULL for a line whose price sales set, and for grants sold before prices were kept.
ALTER TABLE grants ADD COLUMN unit_price INTEGER CHECK (unit_price >= 0);
ALTER TABLE grants ADD COLUMN monthly_amount INTEGER CHECK (monthly_amount >= 0);
CREATE INDEX grants_by_status_end ON grants(status, end_date);

-- A renewal order renews one grant for one term: at most one such order per grant and term, so
-- two runs racing for the same renewal cannot both charge it.
ALTER TABLE orders ADD COLUMN renewal_of TEXT REFERENCES grants(id) ON DELETE CASCADE;
ALTER TABLE orders ADD COLUMN renewal_term INTEGER;
CREATE UNIQUE INDEX orders_one_per_grant_term ON orders(renewal_of, renewal_term)
    WHERE renewal_of IS NOT NULL;

-- The first answer to each checkout intent of a party: the same key sent again gets this answer
-- and places no second order.
CREATE TABLE checkout_keys (
    party_id         TEXT NOT NULL REFERENCES parties(id) ON DELETE CASCADE,
    idempotency_key  TEXT NOT NULL,
    order_id         TEXT NOT NULL REFERENCES orders(id) ON DELETE CASCADE,
    answer           TEXT NOT NULL,
    created_at       INTEGER NOT NULL,
    PRIMARY KEY (party_id, idempotency_key)
);
