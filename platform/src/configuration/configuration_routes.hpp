#pragma once

#include "http/router.hpp"
#include "services/services.hpp"

namespace meridel::platform::configuration {

/// The configuration service: the sellable product list.
void register_routes(Router& router, Services& services);

}  // namespace meridel::platform::configuration
