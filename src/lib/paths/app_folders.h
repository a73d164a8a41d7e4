#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace meridel::desktop {

// The folder page script names, for the application `identifier`: its own folders ("appData",
// "appConfig", "appLocalData", "appCache", "appLog") and the user's ("home", "config", "data",
// "localData", "cache", "runtime", "temp", "desktop", "document", "download", "picture", "audio",
// "video", "public", "template"). nullopt for any other name, or when the desktop has no such
// folder.
std::optional<std::string> app_folder(std::string_view name, const std::string& identifier);

// The names app_folder() knows, for messages.
inline constexpr std::string_view kFolderNames =
    "appData, appConfig, appLocalData, appCache, appLog, home, config, data, localData, cache, "
    "runtime, temp, desktop, document, download, picture, audio, video, public, template";

}  // namespace meridel::desktop
