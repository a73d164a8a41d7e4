#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "bridge/bridge_script.h"
#include "commands/command_handler.h"

namespace meridel::desktop {

// The page-to-host channel of one web view: injects the bridge scripts into app-scheme top-frame
// documents at document start and answers their messages through the script-message reply.
struct ScriptChannel {
    std::string window_label;
    std::string invoke_key;
    BridgeScripts scripts;  // made for invoke_key
    CommandEnvironment environment;
};

// Installs the channel on the web view's user content manager; the manager keeps `channel`.
void attach_script_channel(WebKitWebView* view, ScriptChannel channel);

}  // namespace meridel::desktop
