/*
 * Decides whether a path lies in a set of folders by running one containment test with two ways of
 * resolving paths: by text, then through the file system. It also lists the application's own
 * folders for such a check.
 */
#include "paths/folder_scope.h"

#include <stdlib.h>

#include <memory>
#include <optional>

#include "paths/app_folders.h"
#include "paths/path_text.h"

namespace meridel::desktop {
namespace {

// The character after the folder must be a slash, so "/data/app2" is not within "/data/app".
bool is_within(const std::string& path, const std::string& folder) {
    return path == folder ||
           (path.starts_with(folder) && (folder.ends_with('/') || path[folder.size()] == '/'));
}

std::optional<std::string> real_path(const std::string& path) {
    // Given a null buffer, realpath allocates the result with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&free)> resolved(realpath(path.c_str(), nullptr), free);
    if (!resolved) return std::nullopt;
    return std::string(resolved.get());
}

template <typename Resolve>
bool inside_any(const std::string& path, const std::vector<std::string>& folders, Resolve resolve) {
    const auto resolved = resolve(path);
    if (!resolved) return false;
    for (const auto& folder : folders) {
        // Folders go through the same resolver as the path, so both sides compare in the same
        // form; one that cannot be resolved is skipped.
        const auto root = resolve(folder);
        if (root && is_within(*resolved, *root)) return true;
    }
    return false;
}

}  // namespace

bool within_folders(const std::string& path, const std::vector<std::string>& folders) {
    if (path.empty() || path.front() != '/') return false;
    const auto lexical = [](const std::string& text) {
        return std::optional<std::string>(normalize_path(text));
    };
    if (!inside_any(path, folders, lexical)) return false;
    return !real_path(path) || inside_any(path, folders, real_path);
}

std::vector<std::string> own_folders(const std::string& identifier) {
    std::vector<std::string> folders;
    for (const auto* name : {"appData", "appConfig", "appCache"}) {
        if (auto folder = app_folder(name, identifier)) folders.push_back(std::move(*folder));
    }
    return folders;
}

}  // namespace meridel::desktop
