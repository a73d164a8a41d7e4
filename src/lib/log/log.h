#pragma once

#include <string_view>

namespace meridel::desktop {

// The host's own records carry the target "meridel_desktop_lib".
inline constexpr std::string_view kLogTarget = "meridel_desktop_lib";

enum class LogLevel { error, warn, info, debug, trace };

// One record: to the logging service once it is registered (log_service.h), before that (and in
// tests without one) to GLib's log under the target as its domain.
void log_record(LogLevel level, std::string_view target, std::string_view message);

void log_error(std::string_view message);
void log_warning(std::string_view message);
void log_info(std::string_view message);
void log_debug(std::string_view message);

}  // namespace meridel::desktop
