/*
 * Holds a fixed set of sample coupons and writes the absent ones to the database in one
 * transaction. Seeding can be repeated: a code that is already stored is passed over.
 */
#include "billing/coupon_seed.hpp"

#include <vector>

#include "billing/coupon_store.hpp"

namespace meridel::platform::billing {

std::span<const Coupon> local_coupons() {
    // The list is static because the returned span only points into it. Fields are given by
    // position, in the order `Coupon` declares them: FOUNDERS100 has a limit of 50 and a count of
    // 50, so it starts used up.
    static const std::vector<Coupon> coupons = {
        {"LAUNCH15", "15% off your first order", "percent", 15, "2025-01-01", "2030-12-31", 0,
         std::nullopt, 0, true},
        {"SCALE500", "$500 off orders of $2,000 or more", "amount", 500, "2025-01-01", "2030-12-31",
         2000, std::nullopt, 0, true},
        {"SPRING24", "Spring 2024 promotion: 20% off", "percent", 20, "2024-03-01", "2024-05-31", 0,
         std::nullopt, 0, true},
        {"FOUNDERS100", "$100 off for our first 50 customers", "amount", 100, "2025-01-01",
         "2030-12-31", 0, 50, 50, true},
        {"PARTNER10", "Partner programme: 10% off (withdrawn)", "percent", 10, "2025-01-01",
         "2030-12-31", 0, std::nullopt, 0, false},
        {"TRIAL30", "30 extra trial days", "trial_days", 30, "2025-01-01", "2030-12-31", 0,
         std::nullopt, 0, true},
    };
    return coupons;
}

void seed_local_coupons(Database& db) {
    db.transaction([](const Connection& c) {
        // The result of each insert is ignored, since a coupon that already exists is no failure
        // here.
        for (const auto& coupon : local_coupons()) insert_coupon_if_absent(c, coupon);
        return Done{};
    });
}

}  // namespace meridel::platform::billing
