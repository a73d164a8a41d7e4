#pragma once

#include <source_location>
#include <string_view>

namespace meridel::desktop {

// Ends the process because start-up cannot go on: the message and where it was raised go to
// standard error, the exit status is non-zero. There is no dialog.
[[noreturn]] void stop(std::string_view message,
                       std::source_location where = std::source_location::current());

}  // namespace meridel::desktop
