/*
 * Checks the coupon rules on their own, without a database. Cases start from launch(), a coupon
 * that is one use short of its limit, and launch_with() changes what the case is about.
 * evaluate_coupon() gives a verdict with an error word or a discount; coupon_discount() and
 * coupon_code_key() are also called directly.
 */
#include <gtest/gtest.h>

#include "billing/coupons.hpp"

namespace meridel::platform::billing {
namespace {

Coupon launch() {
    Coupon coupon;
    coupon.code = "LAUNCH15";
    coupon.discount_kind = "percent";
    coupon.discount_value = 15;
    coupon.start_date = "2025-01-01";
    coupon.end_date = "2025-12-31";
    coupon.min_subtotal = 100;
    // Nine of ten uses are taken, so the coupon still works once more; the boundary test counts on
    // that.
    coupon.max_uses = 10;
    coupon.uses_count = 9;
    return coupon;
}

// Applies the change to a fresh copy, so cases cannot affect one another.
template <typename Change>
Coupon launch_with(Change change) {
    Coupon coupon = launch();
    change(coupon);
    return coupon;
}

TEST(Coupons, EachRuleRefusesWithItsWord) {
    const struct {
        const char* name;
        std::optional<Coupon> coupon;
        Money subtotal;
        const char* today;
        const char* error;
    } cases[] = {
        {"no such code", std::nullopt, 500, "2025-06-01", "coupon_unknown"},
        {"switched off", launch_with([](Coupon& c) { c.active = false; }), 500, "2025-06-01",
         "coupon_inactive"},
        {"the day before its start", launch(), 500, "2024-12-31", "coupon_expired"},
        {"the day after its end", launch(), 500, "2026-01-01", "coupon_expired"},
        {"every use taken", launch_with([](Coupon& c) { c.uses_count = 10; }), 500, "2025-06-01",
         "coupon_exhausted"},
        {"a dollar below the minimum", launch(), 99, "2025-06-01", "coupon_min_subtotal_not_met"},
        {"a kind this service does not know",
         launch_with([](Coupon& c) { c.discount_kind = "free_month"; }), 500, "2025-06-01",
         "coupon_unsupported_kind"},
        // Several broken rules: the first in the order people can act on is named.
        {"inactive and used up", launch_with([](Coupon& c) {
             c.active = false;
             c.uses_count = 10;
         }),
         500, "2025-06-01", "coupon_inactive"},
        {"expired and below the minimum", launch(), 1, "2026-02-01", "coupon_expired"},
    };
    for (const auto& c : cases) {
        const auto verdict = evaluate_coupon(c.coupon, c.subtotal, c.today);
        EXPECT_FALSE(verdict.valid) << c.name;
        EXPECT_EQ(verdict.error, c.error) << c.name;
        // A refused coupon must also report no discount, so a caller that subtracts it regardless
        // takes nothing off.
        EXPECT_EQ(verdict.discount, 0) << c.name;
    }
}

TEST(Coupons, AppliesOnItsBoundariesAndCapsTheDiscountAtTheAmountDue) {
    const Coupon forty_off = launch_with([](Coupon& c) {
        c.discount_kind = "amount";
        c.discount_value = 40;
        c.min_subtotal = 0;
        // Without a limit the 1000 uses set on the next line must not matter.
        c.max_uses.reset();
        c.uses_count = 1000;
    });
    const Coupon no_dates = launch_with([](Coupon& c) {
        c.start_date.clear();
        c.end_date.clear();
    });
    const struct {
        const char* name;
        Coupon coupon;
        Money subtotal;
        const char* today;
        Money discount;
    } cases[] = {
        {"its first day, exactly the minimum, the last use", launch(), 100, "2025-01-01", 15},
        {"its last day", launch(), 3060, "2025-12-31", 459},
        {"15 % of 103 rounds 15.45 down", launch(), 103, "2025-06-01", 15},
        {"15 % of 110 rounds 16.5 up", launch(), 110, "2025-06-01", 17},
        {"an amount below the amount due", forty_off, 398, "2025-06-01", 40},
        {"an amount above the amount due", forty_off, 25, "2025-06-01", 25},
        {"an amount on nothing due", forty_off, 0, "2025-06-01", 0},
        {"no dates: always valid", no_dates, 100, "1999-01-01", 15},
    };
    for (const auto& c : cases) {
        const auto verdict = evaluate_coupon(c.coupon, c.subtotal, c.today);
        EXPECT_TRUE(verdict.valid) << c.name << ": " << verdict.error;
        EXPECT_EQ(verdict.discount, c.discount) << c.name;
    }
    // A percentage above 100 never takes more than everything.
    EXPECT_EQ(coupon_discount(launch_with([](Coupon& c) { c.discount_value = 250; }), 80), 80);
}

TEST(Coupons, CodesAreLookedUpTrimmedInUpperCase) {
    const struct {
        const char* typed;
        const char* key;
    } cases[] = {
        {"launch15", "LAUNCH15"},
        {"  Spring_25-off \n", "SPRING_25-OFF"},
        {"LAUNCH 15", ""},
        {"LAUNCH15!", ""},
        {"'; DROP TABLE coupons; --", ""},
        {"", ""},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDE", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(coupon_code_key(c.typed), c.key) << c.typed;
}

}  // namespace
}  // namespace meridel::platform::billing
