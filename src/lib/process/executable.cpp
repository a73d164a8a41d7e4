#include "process/executable.h"

#include <glib.h>

#include <string_view>

#include "gobject/ptr.h"

namespace meridel::desktop {

std::string program_path() {
    if (const char* appimage = g_getenv("APPIMAGE"); appimage != nullptr && *appimage != '\0') {
        return appimage;
    }
    const GCharPtr link(g_file_read_link("/proc/self/exe", nullptr));
    if (!link) return {};
    std::string path(link.get());
    // A file replaced since the start (an update) shows with this mark; its path is the new one.
    constexpr std::string_view kReplaced = " (deleted)";
    if (path.ends_with(kReplaced)) path.resize(path.size() - kReplaced.size());
    return path;
}

}  // namespace meridel::desktop
