#pragma once

#include "app/services.hpp"
#include "http/router.hpp"

namespace meridel::platform::outbox {

/// GET /__local/outbox?to=ADDRESS, answered to loopback callers only.
void register_routes(Router& router, Services& services);

}  // namespace meridel::platform::outbox
