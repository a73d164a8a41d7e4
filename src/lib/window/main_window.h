#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

#include "bridge/script_channel.h"
#include "config/context.h"
#include "gobject/ptr.h"

namespace meridel::desktop {

// References to a window and its web view; GTK keeps the window itself until it is destroyed.
struct WebWindow {
    GObjectPtr<GtkWindow> window;
    GObjectPtr<WebKitWebView> view;
};

// A window of the application holding one web view that loads the configured asset and shows
// no site but the app and the single sign-on provider at `provider_url`.
WebWindow create_web_window(GtkApplication* app, WebKitWebContext* web_context,
                            const WindowConfig& config, const std::string& provider_url,
                            ScriptChannel channel, bool controlled_by_automation);

}  // namespace meridel::desktop
