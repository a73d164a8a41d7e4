#pragma once

#include <webkit2/webkit2.h>

#include <string>
#include <vector>

#include "config/context.h"
#include "gobject/ptr.h"
#include "util/result.h"

namespace meridel::desktop {

// The web context of the host: website data kept in the application's data folder, the app
// scheme, the portal origin's cookies accepted for app-scheme pages, and the build's trusted
// certificate allowed for the portal host only; its web processes give memory back under the
// host's memory pressure settings. `context` must outlive the web context;
// `injected_hashes` are those of the scripts injected into its documents.
Result<GObjectPtr<WebKitWebContext>> create_web_context(const ConfigContext& context,
                                                        std::vector<std::string> injected_hashes);

}  // namespace meridel::desktop
