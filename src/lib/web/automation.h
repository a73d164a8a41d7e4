#pragma once

// Test hosts only (never linked into the shipped program): lets WebKitWebDriver drive the real
// main window.

#include <webkit2/webkit2.h>

#include <functional>

#include "config/context.h"

namespace meridel::desktop {

// True when the driver started the host with "--automation".
bool automation_requested(int argc, char** argv);

// Accepts automation sessions on `web_context`; each session drives the view `main_view` gives.
void allow_automation(WebKitWebContext* web_context, const Identity& identity,
                      std::function<WebKitWebView*()> main_view);

}  // namespace meridel::desktop
