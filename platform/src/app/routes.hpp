#pragma once

#include <filesystem>
#include <optional>

#include "app/services.hpp"
#include "core/result.hpp"
#include "http/router.hpp"

namespace meridel::platform {

/// Every service module's routes, then the portal (its catch-all fallback must come last).
Result<Done> register_all_routes(Router& router, Services& services,
                                 const std::optional<std::filesystem::path>& web_root);

}  // namespace meridel::platform
