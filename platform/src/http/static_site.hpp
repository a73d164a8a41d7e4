#pragma once

#include <httplib.h>

#include <filesystem>

#include "core/result.hpp"

namespace meridel::platform {

/// Serves the portal build at `web_root`: its files as they are, and `index.html` for every other
/// GET outside "/api/" and "/__local/" (the single-page fallback). Fails when the folder has no
/// index.html.
Result<Done> serve_portal(httplib::Server& server, const std::filesystem::path& web_root);

}  // namespace meridel::platform
