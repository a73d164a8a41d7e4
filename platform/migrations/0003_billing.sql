-- Billing: coupons, orders and the grants they bought, saved cards, support tickets.
-- Money columns hold whole United States dollars; dates are "YYYY-MM-DD" text (UTC).

CREATE TABLE coupons (
    code            TEXT PRIMARY KEY CHECK (code = upper(code) AND length(code) BETWEEN 1 AND 40),
    description     TEXT NOT NULL DEFAULT '',
    discount_kind   TEXT NOT NULL,          -- 'percent' or 'amount'; other kinds never apply
    discount_value  INTEGER NOT NULL CHECK (discount_value >= 0),
    start_date      TEXT,                   -- first valid day; NULL: no start
    end_date        TEXT,                   -- last valid day; NULL: no end
    min_subtotal    INTEGER NOT NULL DEFAULT 0,
    max_uses        INTEGER,                -- NULL: unlimited
    uses_count      INTEGER NOT NULL DEFAULT 0,
    active          INTEGER NOT NULL DEFAULT 1,
    -- Counting a use past the limit fails, so two orders racing for the last use cannot both
    -- commit.
    CHECK (max_uses IS NULL OR uses_count <= max_uses)
);

-- One row per order. Of a card only the brand and the last four digits are kept: no column can
-- hold a card number or a security code.
CREATE TABLE orders (
    id                TEXT PRIMARY KEY,
    party_id          TEXT NOT NULL REFERENCES parties(id) ON DELETE CASCADE,
    tenant_id         TEXT NOT NULL REFERENCES tenants(id) ON DELETE CASCADE,
    payment_ref       TEXT NOT NULL UNIQUE,
    status            TEXT NOT NULL CHECK (status IN ('succeeded', 'pending', 'invoiced')),
    billing_cycle     TEXT NOT NULL CHECK (billing_cycle IN ('monthly', 'annual')),
    payment_method    TEXT NOT NULL CHECK (payment_method IN ('card', 'bank', 'invoice')),
    card_brand        TEXT CHECK (card_brand IN ('visa', 'amex', 'mastercard', 'discover',
                                                 'diners', 'jcb', 'unionpay', 'rupay', 'unknown')),
    card_last4        TEXT CHECK (card_last4 GLOB '[0-9][0-9][0-9][0-9]'),
    billing_email     TEXT NOT NULL,
    company_name      TEXT NOT NULL,
    country           TEXT NOT NULL,
    monthly_subtotal  INTEGER NOT NULL,
    discount          INTEGER NOT NULL,     -- the annual discount of an annual order, else 0
    coupon_code       TEXT REFERENCES coupons(code),
    coupon_discount   INTEGER NOT NULL DEFAULT 0,
    total_today       INTEGER NOT NULL,
    created_at        INTEGER NOT NULL,
    CHECK ((payment_method = 'card') = (card_brand IS NOT NULL AND card_last4 IS NOT NULL))
);
CREATE INDEX orders_by_party ON orders(party_id);

-- One grant (subscription) per order line. Payment and coupon details are the order's.
CREATE TABLE grants (
    id                 TEXT PRIMARY KEY,
    order_id           TEXT NOT NULL REFERENCES orders(id) ON DELETE CASCADE,
    position           INTEGER NOT NULL,    -- the line's place in its order
    party_id           TEXT NOT NULL REFERENCES parties(id) ON DELETE CASCADE,
    tenant_id          TEXT NOT NULL REFERENCES tenants(id) ON DELETE CASCADE,
    product_id         TEXT NOT NULL,
    plan_id            TEXT NOT NULL,
    seats              INTEGER NOT NULL CHECK (seats >= 1),
    subscription_code  TEXT NOT NULL UNIQUE CHECK (length(subscription_code) = 18),
    start_date         TEXT NOT NULL,
    end_date           TEXT NOT NULL,
    billing_cycle      TEXT NOT NULL CHECK (billing_cycle IN ('monthly', 'annual')),
    auto_renewal       INTEGER NOT NULL CHECK (auto_renewal IN (0, 1)),
    provisioned        INTEGER NOT NULL DEFAULT 1,
    user_enabled       INTEGER NOT NULL DEFAULT 1,
    provisioned_at     INTEGER,
    created_at         INTEGER NOT NULL,
    UNIQUE (order_id, position)
);
CREATE INDEX grants_by_party ON grants(party_id);
CREATE INDEX grants_by_tenant ON grants(tenant_id);

-- Saved cards: brand, last four digits, expiry and cardholder, nothing more. The cardholder
-- name may hold at most 11 digits, too few for any card number.
CREATE TABLE payment_methods (
    id               TEXT PRIMARY KEY,
    party_id         TEXT NOT NULL REFERENCES parties(id) ON DELETE CASCADE,
    tenant_id        TEXT NOT NULL REFERENCES tenants(id) ON DELETE CASCADE,
    kind             TEXT NOT NULL DEFAULT 'card' CHECK (kind = 'card'),
    brand            TEXT NOT NULL CHECK (brand IN ('visa', 'amex', 'mastercard', 'discover',
                                                    'diners', 'jcb', 'unionpay', 'rupay',
                                                    'unknown')),
    last4            TEXT NOT NULL CHECK (last4 GLOB '[0-9][0-9][0-9][0-9]'),
    expiry_month     INTEGER NOT NULL CHECK (expiry_month BETWEEN 1 AND 12),
    expiry_year      INTEGER NOT NULL CHECK (expiry_year BETWEEN 1000 AND 9999),
    cardholder_name  TEXT NOT NULL CHECK (
        length(cardholder_name) BETWEEN 1 AND 100 AND
        length(cardholder_name) - length(replace(replace(replace(replace(replace(replace(replace(
            replace(replace(replace(cardholder_name, '0', ''), '1', ''), '2', ''), '3', ''), '4',
            ''), '5', ''), '6', ''), '7', ''), '8', ''), '9', '')) < 12),
    is_default       INTEGER NOT NULL CHECK (is_default IN (0, 1)),
    created_at       INTEGER NOT NULL
);
CREATE INDEX payment_methods_by_party ON payment_methods(party_id);
-- At most one default per party; clear the old default before setting the new one.
CREATE UNIQUE INDEX payment_methods_one_default ON payment_methods(party_id) WHERE is_default = 1;

CREATE TABLE support_tickets (
    id          TEXT PRIMARY KEY,
    party_id    TEXT NOT NULL REFERENCES parties(id) ON DELETE CASCADE,
    tenant_id   TEXT NOT NULL REFERENCES tenants(id) ON DELETE CASCADE,
    email       TEXT NOT NULL,
    subject     TEXT NOT NULL,
    category    TEXT NOT NULL CHECK (category IN ('general', 'billing', 'technical', 'grievance')),
    message     TEXT NOT NULL,
    priority    TEXT NOT NULL CHECK (priority IN ('low', 'normal', 'high', 'urgent')),
    status      TEXT NOT NULL DEFAULT 'open'
                CHECK (status IN ('open', 'acknowledged', 'resolved', 'closed')),
    created_at  INTEGER NOT NULL,
    updated_at  INTEGER NOT NULL
);
CREATE INDEX support_tickets_by_party ON support_tickets(party_id);
CREATE INDEX support_tickets_by_tenant ON support_tickets(tenant_id);
