#pragma once

#include <filesystem>
#include <optional>

#include "core/result.hpp"
#include "http/router.hpp"
#include "services/services.hpp"

namespace meridel::platform {

/// Every service module's routes (the outbox's test hook only when asked for), then the portal
/// (its catch-all route must come last).
Result<Done> register_all_routes(Router& router, Services& services,
                                 const std::optional<std::filesystem::path>& web_root,
                                 bool local_outbox);

}  // namespace meridel::platform
