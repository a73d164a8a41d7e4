#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "bridge/script_channel.h"
#include "config/context.h"

namespace meridel::desktop {

struct WebWindow {
    GtkWindow* window;
    WebKitWebView* view;
};

// A window of the application holding one web view that loads the configured asset.
WebWindow create_web_window(GtkApplication* app, WebKitWebContext* web_context,
                            const WindowConfig& config, ScriptChannel channel,
                            bool controlled_by_automation);

}  // namespace meridel::desktop
