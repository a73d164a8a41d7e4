#pragma once

#include "http/router.hpp"
#include "services/services.hpp"

namespace meridel::platform::releases {

/// The desktop client's downloads and updates, from the desktop files folder:
/// GET /desktop/NAME serves the folder's file NAME (404 when it has none), and
/// GET /releases/meridel-desktop/TARGET-ARCH/CURRENT_VERSION answers the release manifest of the
/// newest signed package above CURRENT_VERSION, or 204 when there is none.
void register_routes(Router& router, Services& services);

}  // namespace meridel::platform::releases
