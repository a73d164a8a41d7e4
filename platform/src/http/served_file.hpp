#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "http/lent_bytes.hpp"

namespace meridel::platform {

/// A regular file of a served folder: its bytes read once and shared by every answer that sends
/// them, and what tells its versions apart.
struct ServedFile {
    SharedBytes body;
    /// Changes whenever the file is rewritten (size and modification time).
    std::string etag;
    /// Seconds since the epoch.
    std::int64_t modified = 0;
};

/// The regular file `relative` names under `root`, or nothing: a missing file, a folder, or a
/// symbolic link anywhere below the root (a link would serve what the folder does not hold).
/// A file unchanged since it was last served is not read again.
std::optional<ServedFile> open_served_file(const std::filesystem::path& root,
                                           const std::filesystem::path& relative);

}  // namespace meridel::platform
