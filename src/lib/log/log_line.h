#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "log/log.h"

namespace meridel::desktop {

// "ERROR", "WARN", "INFO", "DEBUG" or "TRACE".
std::string_view level_name(LogLevel level);

// One line of the log, without its line end, stamped in UTC:
// "[2025-03-09][14:05:07][meridel_desktop_lib][WARN] tray init failed: …".
std::string log_line(std::chrono::system_clock::time_point when, LogLevel level,
                     std::string_view target, std::string_view message);

}  // namespace meridel::desktop
