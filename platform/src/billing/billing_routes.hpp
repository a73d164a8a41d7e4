#pragma once

#include "app/services.hpp"
#include "http/router.hpp"

namespace meridel::platform::billing {

/// The billing service: the console's admin login and the signed-in party's profile.
void register_routes(Router& router, Services& services);

}  // namespace meridel::platform::billing
