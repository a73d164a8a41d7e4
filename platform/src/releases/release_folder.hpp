#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "http/served_file.hpp"

namespace meridel::platform::releases {

/// An update package of the folder: "Meridel_<version>_amd64.deb" with its minisign signature
/// "<name>.minisig" beside it.
struct SignedPackage {
    std::string name;
    std::string version;
    std::string signature;
    /// When the package file was last written, seconds since the epoch (the release's date).
    std::int64_t written_at = 0;
};

/// The desktop files folder (`--desktop-files`): the installers the download page links and the
/// update packages the release endpoint offers. The only code that reads its files.
class ReleaseFolder {
  public:
    explicit ReleaseFolder(std::optional<std::filesystem::path> root) : root_(std::move(root)) {}

    /// Every signed update package, in no particular order; read on each call, so a package put
    /// in the folder is offered without a restart.
    [[nodiscard]] std::vector<SignedPackage> signed_packages() const;

    /// The folder's file `name`: a plain file name only (no folder, no leading dot), never a
    /// symbolic link.
    [[nodiscard]] std::optional<ServedFile> open(const std::string& name) const;

  private:
    std::optional<std::filesystem::path> root_;
};

}  // namespace meridel::platform::releases
