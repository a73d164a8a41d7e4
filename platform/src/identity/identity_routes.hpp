#pragma once

#include "http/router.hpp"
#include "services/services.hpp"

namespace meridel::platform::identity {

/// The identity service: encryption key, sign-in, sign-up, the organisation checks, the second
/// sign-in factor and team provisioning.
void register_routes(Router& router, Services& services);

}  // namespace meridel::platform::identity
