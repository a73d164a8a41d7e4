#pragma once

#include <webkit2/webkit2.h>

#include "config/context.h"
#include "gobject/ptr.h"
#include "util/result.h"

namespace meridel::desktop {

// The web context of the host: website data kept in the application's data folder, the app
// scheme, the portal origin's cookies accepted for app-scheme pages, and the build's trusted
// certificate allowed for the portal host only. `context` must outlive the web context.
Result<GObjectPtr<WebKitWebContext>> create_web_context(const ConfigContext& context);

}  // namespace meridel::desktop
