#pragma once

#include <span>

#include "billing/coupons.hpp"
#include "db/database.hpp"

namespace meridel::platform::billing {

/// The local profile's offers: one of each kind a customer meets (a percentage, an amount with a
/// minimum) and one for each way a coupon stops applying (ended, used up, switched off, a kind
/// this service cannot apply), so that every coupon message of the checkout can be reached.
std::span<const Coupon> local_coupons();

/// Adds the local offers that are missing; existing coupons (and their use counts) stay.
void seed_local_coupons(Database& db);

}  // namespace meridel::platform::billing
