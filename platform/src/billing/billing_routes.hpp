#pragma once

#include "http/router.hpp"
#include "services/services.hpp"

namespace meridel::platform::billing {

/// The billing service: grants, coupons and checkout, saved cards, support tickets, the
/// signed-in party's profile, and the console's admin login and listings.
void register_routes(Router& router, Services& services);

}  // namespace meridel::platform::billing
