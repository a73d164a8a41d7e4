-- The role a person holds for one product of their organisation, given by the organisation's root
-- administrator through a subscription of that product.
CREATE TABLE product_roles (
    party_id           TEXT NOT NULL REFERENCES parties(id) ON DELETE CASCADE,
    product_id         TEXT NOT NULL,
    role               TEXT NOT NULL CHECK (role IN ('org_admin', 'member')),
    subscription_code  TEXT NOT NULL REFERENCES grants(subscription_code) ON DELETE CASCADE,
    granted_by         TEXT NOT NULL REFERENCES parties(id) ON DELETE CASCADE,
    created_at         INTEGER NOT NULL,
    updated_at         INTEGER NOT NULL,
    PRIMARY KEY (party_id, product_id)
);
CREATE INDEX product_roles_by_subscription ON product_roles(subscription_code);
