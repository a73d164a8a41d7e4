/*
 * Gathers the machine type and the distribution's release, trying sources from cheapest to
 * dearest. Each release file is parsed for a version line, the lsb_release program runs only if no
 * file gave one, and "unknown" stands in when that fails too.
 */
#include "os/os_info.h"

#include <sys/utsname.h>

#include <sstream>

#include "gobject/ptr.h"

namespace meridel::desktop {
namespace {

std::string unquoted(std::string value) {
    // The length check keeps a lone quote from counting as both opening and closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::string version_from_file(const char* path) {
    gchar* text = nullptr;
    if (!g_file_get_contents(path, &text, nullptr, nullptr)) return {};
    // Takes over the buffer GLib allocated, so it is freed after the version is copied out.
    const GCharPtr owned(text);
    return release_version(text);
}

// The last source: the lsb_release program, run directly (no shell).
std::string version_from_lsb_release() {
    gchar* argv[] = {const_cast<gchar*>("lsb_release"), const_cast<gchar*>("-rs"), nullptr};
    gchar* out = nullptr;
    gint status = 0;
    if (!g_spawn_sync(nullptr, argv, nullptr,
                      static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDERR_TO_DEV_NULL),
                      nullptr, nullptr, &out, nullptr, &status, nullptr)) {
        return {};
    }
    const GCharPtr owned(out);
    // A spawn that succeeded may still have exited with an error, so the status is checked before
    // the output is used.
    if (!g_spawn_check_wait_status(status, nullptr) || out == nullptr) return {};
    return g_strstrip(out);
}

}  // namespace

std::string release_version(std::string_view release_file_text) {
    std::istringstream lines{std::string(release_file_text)};
    for (std::string line; std::getline(lines, line);) {
        for (const std::string_view key : {"VERSION_ID=", "DISTRIB_RELEASE="}) {
            // The key must start the line, so `VERSION_ID="12"` gives 12 while `VERSION=` is
            // passed over. The first match wins.
            if (line.starts_with(key)) return unquoted(line.substr(key.size()));
        }
    }
    return {};
}

OsInfo gather_os_info() {
    OsInfo info{.arch = "", .platform = "linux", .version = ""};
    utsname system{};
    if (uname(&system) == 0) info.arch = system.machine;
    for (const char* file : {"/etc/os-release", "/usr/lib/os-release", "/etc/lsb-release"}) {
        info.version = version_from_file(file);
        // An unreadable file and one without a version both give an empty string, so either moves
        // on to the next.
        if (!info.version.empty()) break;
    }
    if (info.version.empty()) info.version = version_from_lsb_release();
    if (info.version.empty()) info.version = "unknown";
    return info;
}

}  // namespace meridel::desktop
