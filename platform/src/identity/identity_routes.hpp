#pragma once

#include "app/services.hpp"
#include "http/router.hpp"

namespace meridel::platform::identity {

/// The identity service: encryption key, sign-in, sign-up and the organisation checks.
void register_routes(Router& router, Services& services);

}  // namespace meridel::platform::identity
