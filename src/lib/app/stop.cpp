/*
 * Writes the reason for a failed start and ends the process at once.
 */
#include "app/stop.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace meridel::desktop {

void stop(std::string_view message, std::source_location where) {
    const std::string text(message);
    std::fprintf(stderr, "meridel-desktop stopped at %s:%u: %s\n", where.file_name(),
                 static_cast<unsigned>(where.line()), text.c_str());
    std::fflush(stderr);
    // Skips destructors and exit handlers, so half-built state is left alone.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace meridel::desktop
