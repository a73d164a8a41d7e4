#pragma once

#include <optional>
#include <string>
#include <vector>

#include "billing/coupons.hpp"
#include "db/database.hpp"

namespace meridel::platform::billing {

/// The coupon stored under `code` (a lookup key: trimmed, upper case), if any.
std::optional<Coupon> find_coupon(const Connection& connection, const std::string& code);

/// Coupons that apply on `today` to a large enough subtotal: active, inside their dates, not used
/// up and of a kind this service applies; in code order.
std::vector<Coupon> coupons_open_on(const Connection& connection, const std::string& today);

/// Counts one use of `code` unless that would pass its limit; false when no use was left.
bool count_coupon_use(const Connection& connection, const std::string& code);

/// Stores the coupon unless one with its code exists; true when it was added.
bool insert_coupon_if_absent(const Connection& connection, const Coupon& coupon);

}  // namespace meridel::platform::billing
