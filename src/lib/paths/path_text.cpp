/*
 * Works on POSIX paths purely as text. Normalizing is the core that joining and resolving build
 * on, while the dirname, basename and extname helpers cut up the text as given.
 */
#include "paths/path_text.h"

#include <algorithm>

namespace meridel::desktop {
namespace {

std::string_view without_trailing_slashes(std::string_view path) {
    while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
    return path;
}

}  // namespace

bool path_is_absolute(std::string_view path) { return path.starts_with('/'); }

std::string normalize_path(std::string_view path) {
    if (path.empty()) return ".";
    const bool absolute = path_is_absolute(path);
    const bool trailing = path.ends_with('/');
    std::vector<std::string_view> kept;
    std::size_t start = 0;
    while (start <= path.size()) {
        // A missing slash gives npos, which min turns into the end of the text; `start` then moves
        // past the size and ends the loop.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        start = end + 1;
        if (segment.empty() || segment == ".") continue;
        if (segment == "..") {
            // A ".." removes the segment before it unless that is itself a "..". At the root it is
            // dropped, in a relative path kept: "/a/../../b" becomes "/b", and "a/../../b" becomes
            // "../b".
            if (!kept.empty() && kept.back() != "..") {
                kept.pop_back();
            } else if (!absolute) {
                kept.push_back(segment);
            }
            continue;
        }
        kept.push_back(segment);
    }
    std::string normal = absolute ? "/" : "";
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i > 0) normal += '/';
        normal += kept[i];
    }
    if (normal.empty()) return ".";
    // A trailing slash survives, so "a/b/" stays "a/b/", but the root is not doubled.
    if (trailing && normal != "/") normal += '/';
    return normal;
}

std::string join_paths(const std::vector<std::string>& paths) {
    std::string joined;
    for (const auto& path : paths) {
        if (path.empty()) continue;
        if (!joined.empty()) joined += '/';
        joined += path;
    }
    return normalize_path(joined);
}

std::string resolve_paths(const std::vector<std::string>& paths, std::string_view current_folder) {
    std::string resolved;
    // Goes from the last path backwards and stops once the result is absolute: "/a", "/b", "c"
    // gives "/b/c" and never looks at "/a".
    for (auto path = paths.rbegin(); path != paths.rend() && !path_is_absolute(resolved); ++path) {
        if (path->empty()) continue;
        resolved = resolved.empty() ? *path : *path + "/" + resolved;
    }
    if (!path_is_absolute(resolved)) {
        resolved = std::string(current_folder) + (resolved.empty() ? "" : "/" + resolved);
    }
    return std::string(without_trailing_slashes(normalize_path(resolved)));
}

std::string path_dirname(std::string_view path) {
    if (path.empty()) return ".";
    path = without_trailing_slashes(path);
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    // The only slash left is the root's, so "/a" gives "/" rather than an empty string.
    if (slash == 0) return "/";
    return std::string(without_trailing_slashes(path.substr(0, slash)));
}

std::string path_basename(std::string_view path, std::string_view extension) {
    path = without_trailing_slashes(path);
    if (path == "/") return "";
    const auto slash = path.rfind('/');
    std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // A name equal to the extension is kept whole, so ".txt" without ".txt" stays ".txt".
    if (!extension.empty() && base != extension && base.ends_with(extension)) {
        base.remove_suffix(extension.size());
    }
    return std::string(base);
}

std::string path_extname(std::string_view path) {
    const std::string base = path_basename(path);
    const auto dot = base.rfind('.');
    // The last test covers names made only of dots, such as "..", whose last dot is not leading.
    if (dot == std::string::npos || dot == 0 || base.find_first_not_of('.') == std::string::npos) {
        return "";
    }
    return base.substr(dot);
}

}  // namespace meridel::desktop
