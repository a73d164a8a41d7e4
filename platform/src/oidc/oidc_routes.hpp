#pragma once

#include "http/router.hpp"
#include "services/services.hpp"

namespace meridel::platform::oidc {

/// The single sign-on provider under "/daravev" of the platform's origin: discovery, keys, the
/// sign-in form, the token and UserInfo endpoints. Builds the provider for `services.web_origin`.
void register_routes(Router& router, Services& services);

}  // namespace meridel::platform::oidc
