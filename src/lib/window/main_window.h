#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "bridge/script_channel.h"
#include "config/context.h"
#include "gobject/ptr.h"

namespace meridel::desktop {

// References to a window and its web view; GTK keeps the window itself until it is destroyed.
struct WebWindow {
    GObjectPtr<GtkWindow> window;
    GObjectPtr<WebKitWebView> view;
};

// A window of the application holding one web view that loads the configured asset.
WebWindow create_web_window(GtkApplication* app, WebKitWebContext* web_context,
                            const WindowConfig& config, ScriptChannel channel,
                            bool controlled_by_automation);

}  // namespace meridel::desktop
