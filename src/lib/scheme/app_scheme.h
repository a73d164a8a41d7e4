#pragma once

#include <webkit2/webkit2.h>

#include <string>
#include <vector>

#include "config/context.h"

namespace meridel::desktop {

inline constexpr const char* kAppScheme = "meridel";
inline constexpr const char* kAppOrigin = "meridel://localhost";

// Serves every request under the app scheme from the compiled-in asset store, decompressing per
// request; HTML answers carry the security policy with the hashes of the injected scripts.
// `context` must outlive `web_context`.
void register_app_scheme(WebKitWebContext* web_context, const ConfigContext& context,
                         std::vector<std::string> injected_hashes);

}  // namespace meridel::desktop
