#pragma once

#include <string_view>

namespace meridel::desktop {

// The host's own records carry the target (GLib log domain) "meridel_desktop_lib".
inline constexpr std::string_view kLogTarget = "meridel_desktop_lib";

void log_debug(std::string_view message);
void log_warning(std::string_view message);

}  // namespace meridel::desktop
