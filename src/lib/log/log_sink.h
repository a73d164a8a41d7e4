#pragma once

#include <functional>
#include <string_view>

#include "log/log.h"

namespace meridel::desktop {

using LogSink =
    std::function<void(LogLevel level, std::string_view target, std::string_view message)>;

// Where log_record() sends records from now on; an empty sink hands them back to GLib's log.
// The sink may be called from any thread, one record at a time.
void set_log_sink(LogSink sink);

}  // namespace meridel::desktop
