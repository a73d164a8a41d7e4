#pragma once

#include <string>
#include <string_view>

namespace meridel::desktop {

// The script world in which the channel script runs and the host's message handler is exposed.
inline constexpr const char* kChannelWorld = "meridel-bridge";

// The scripts injected into app-scheme pages, as injected.
struct BridgeScripts {
    std::string page;     // the page's world: window.__MERIDEL_HOST__ and the argument checks
    std::string channel;  // the channel's own world: the message handler and the invoke key
    std::string links;    // the page's world: the URL opener's link-click handler
};

BridgeScripts bridge_scripts(std::string_view invoke_key);

// 16 random bytes, as 32 lower-case hex digits: the key of this run's invoke channel.
std::string new_invoke_key();

}  // namespace meridel::desktop
