#pragma once

#include "app/services.hpp"
#include "http/router.hpp"

namespace meridel::platform::configuration {

/// The configuration service: the sellable product list.
void register_routes(Router& router, Services& services);

}  // namespace meridel::platform::configuration
