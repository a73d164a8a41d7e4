/*
 * Reads the desktop files folder: it collects the packages that have a signature beside them, and
 * opens single files by name. Without a configured folder, the listing is empty and no file opens.
 * File system errors are taken as values, so an entry that cannot be read is left out and the
 * others are still offered.
 */
#include "releases/release_folder.hpp"

#include <chrono>
#include <fstream>
#include <sstream>

#include "releases/releases_logic.hpp"

namespace meridel::platform::releases {
namespace fs = std::filesystem;
namespace {

bool is_plain_name(const std::string& name) {
    // Refusing a leading dot also rules out "." and "..", and refusing both kinds of slash keeps
    // the name inside the folder.
    return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

std::optional<std::string> read_whole(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::int64_t seconds_since_epoch(fs::file_time_type time) {
    // The file clock's epoch is up to the library, so the time is converted to the system clock
    // before seconds are counted.
    const auto system = std::chrono::file_clock::to_sys(time);
    return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}

}  // namespace

std::vector<SignedPackage> ReleaseFolder::signed_packages() const {
    std::vector<SignedPackage> packages;
    std::error_code error;
    if (!root_ || !fs::is_directory(*root_, error)) return packages;
    for (const auto& entry : fs::directory_iterator(*root_, error)) {
        const std::string name = entry.path().filename().string();
        const auto version = package_version(name);
        // A link would offer what the download route refuses to send.
        if (!version || entry.is_symlink(error) || !entry.is_regular_file(error)) continue;
        // A package without a readable signature is skipped, as the release manifest has to carry
        // one.
        auto signature = read_whole(entry.path().string() + ".minisig");
        if (!signature) continue;
        const auto written = fs::last_write_time(entry.path(), error);
        packages.push_back(SignedPackage{.name = name,
                                         .version = *version,
                                         .signature = std::move(*signature),
                                         .written_at = error ? 0 : seconds_since_epoch(written)});
    }
    return packages;
}

std::optional<ServedFile> ReleaseFolder::open(const std::string& name) const {
    if (!root_ || !is_plain_name(name)) return std::nullopt;
    return open_served_file(*root_, name);
}

}  // namespace meridel::platform::releases
