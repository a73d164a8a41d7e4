#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace meridel::desktop {

// POSIX path text, worked on lexically (nothing is looked up on disk), the way page script's
// path helpers work: "." and ".." segments are resolved, repeated slashes merged.
std::string normalize_path(std::string_view path);
std::string join_paths(const std::vector<std::string>& paths);
// Absolute: the paths from the last absolute one on, else under `current_folder`.
std::string resolve_paths(const std::vector<std::string>& paths, std::string_view current_folder);
std::string path_dirname(std::string_view path);
// The last segment, without `extension` when it ends so (and is not only that).
std::string path_basename(std::string_view path, std::string_view extension = {});
// From the last "." of the last segment on; "" when it has none or only a leading one.
std::string path_extname(std::string_view path);
bool path_is_absolute(std::string_view path);

}  // namespace meridel::desktop
