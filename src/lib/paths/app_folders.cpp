/*
 * Maps the folder names used by page script to paths from GLib's user directories. The
 * application's own folders are the base directories with the identifier appended, and the media
 * folders may be missing. Paths are only computed here; no folder is created.
 */
#include "paths/app_folders.h"

#include <glib.h>

#include "gobject/ptr.h"

namespace meridel::desktop {
namespace {

// g_build_filename stops at the first null, so leaving out `sub` simply ends the path after the
// identifier. With base "/data", identifier "app" and sub "logs" the result is "/data/app/logs".
std::string under(const char* base, const std::string& identifier, const char* sub = nullptr) {
    const GCharPtr folder(g_build_filename(base, identifier.c_str(), sub, nullptr));
    return folder.get();
}

std::optional<std::string> special(GUserDirectory directory) {
    const char* folder = g_get_user_special_dir(directory);
    // GLib returns null when the desktop has no such folder configured, which must not reach the
    // std::string constructor.
    if (folder == nullptr) return std::nullopt;
    return std::string(folder);
}

}  // namespace

std::optional<std::string> app_folder(std::string_view name, const std::string& identifier) {
    if (name == "appData" || name == "appLocalData")
        return under(g_get_user_data_dir(), identifier);
    if (name == "appConfig") return under(g_get_user_config_dir(), identifier);
    if (name == "appCache") return under(g_get_user_cache_dir(), identifier);
    // Logs live inside the appData folder, so whatever covers that folder covers them too.
    if (name == "appLog") return under(g_get_user_data_dir(), identifier, "logs");
    if (name == "home") return std::string(g_get_home_dir());
    if (name == "config") return std::string(g_get_user_config_dir());
    if (name == "data" || name == "localData") return std::string(g_get_user_data_dir());
    if (name == "cache") return std::string(g_get_user_cache_dir());
    if (name == "runtime") return std::string(g_get_user_runtime_dir());
    if (name == "temp") return std::string(g_get_tmp_dir());
    if (name == "desktop") return special(G_USER_DIRECTORY_DESKTOP);
    if (name == "document") return special(G_USER_DIRECTORY_DOCUMENTS);
    if (name == "download") return special(G_USER_DIRECTORY_DOWNLOAD);
    if (name == "picture") return special(G_USER_DIRECTORY_PICTURES);
    if (name == "audio") return special(G_USER_DIRECTORY_MUSIC);
    if (name == "video") return special(G_USER_DIRECTORY_VIDEOS);
    if (name == "public") return special(G_USER_DIRECTORY_PUBLIC_SHARE);
    if (name == "template") return special(G_USER_DIRECTORY_TEMPLATES);
    return std::nullopt;
}

}  // namespace meridel::desktop
