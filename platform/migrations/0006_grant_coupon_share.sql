-- Each grant's part of its order's coupon discount, so that the parts of one order add up to the
-- order's coupon_discount and a subscription never shows the whole order's saving as its own.
ALTER TABLE grants ADD COLUMN coupon_discount INTEGER NOT NULL DEFAULT 0
    CHECK (coupon_discount >= 0);
