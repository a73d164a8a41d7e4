#pragma once

#include "http/router.hpp"
#include "services/services.hpp"

namespace meridel::platform::outbox {

/// GET /__local/outbox?to=ADDRESS, answered to loopback callers only.
void register_routes(Router& router, Services& services);

}  // namespace meridel::platform::outbox
