/*
 * Decides what update a running desktop client is offered. A version is read out of each package's
 * file name, the highest one above the client's own wins, and the answer is either a manifest for
 * it or an empty 204. Nothing here touches the disk: the packages are handed in by the caller.
 */
#include "releases/releases_logic.hpp"

#include <ctime>

namespace meridel::platform::releases {
namespace {

constexpr std::string_view kPackagePrefix = "Meridel_";
constexpr std::string_view kPackageSuffix = "_amd64.deb";
/// The one platform this folder holds packages for.
constexpr std::string_view kPlatform = "linux-x86_64";

}  // namespace

std::optional<std::string> package_version(std::string_view file_name) {
    // Prefix and suffix take 8 and 10 characters, so a name needs at least 19. This also keeps the
    // two from overlapping and the subtraction below from wrapping.
    if (file_name.size() <= kPackagePrefix.size() + kPackageSuffix.size() ||
        !file_name.starts_with(kPackagePrefix) || !file_name.ends_with(kPackageSuffix)) {
        return std::nullopt;
    }
    // "Meridel_1.2.0_amd64.deb" has 23 characters, so 5 are taken from position 8: "1.2.0".
    const auto version = file_name.substr(
        kPackagePrefix.size(), file_name.size() - kPackagePrefix.size() - kPackageSuffix.size());
    if (!semver::parse(version).version) return std::nullopt;
    return std::string(version);
}

std::optional<SignedPackage> newest_above(const std::vector<SignedPackage>& packages,
                                          const semver::Version& current) {
    std::optional<SignedPackage> newest;
    std::optional<semver::Version> newest_version;
    for (const auto& package : packages) {
        auto version = semver::parse(package.version).version;
        if (!version || semver::precedence(*version, current) <= 0) continue;
        // Strictly greater, so of two packages with equal precedence the first in the list stays.
        if (!newest_version || semver::precedence(*version, *newest_version) > 0) {
            newest = package;
            newest_version = std::move(version);
        }
    }
    return newest;
}

Reply release_answer(const std::vector<SignedPackage>& packages, std::string_view platform,
                     std::string_view current, std::string_view download_base) {
    const auto running = semver::parse(current);
    // An unreadable version is refused before the platform is looked at, so it never passes for
    // "nothing newer".
    if (!running.version) return Reply::invalid_request();
    const auto newest =
        platform == kPlatform ? newest_above(packages, *running.version) : std::nullopt;
    if (!newest) {
        Reply nothing{204, nlohmann::json::object(), {}, {}, {}};
        nothing.content = Content{"", "text/plain"};
        return nothing;
    }
    nlohmann::json entry = {{"url", std::string(download_base) + "/" + newest->name},
                            {"signature", newest->signature}};
    return Reply::ok({{"version", newest->version},
                      {"notes", "Meridel " + newest->version},
                      {"pub_date", rfc3339_utc(newest->written_at)},
                      {"platforms", {{std::string(kPlatform), entry}}}});
}

std::string desktop_file_media_type(std::string_view name) {
    if (name.ends_with(".deb")) return "application/vnd.debian.binary-package";
    // A signature is named "<package>.deb.minisig"; it ends in ".minisig" and so is not taken for
    // a package above.
    if (name.ends_with(".minisig")) return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

std::string rfc3339_utc(std::int64_t seconds_since_epoch) {
    const std::time_t instant = static_cast<std::time_t>(seconds_since_epoch);
    std::tm utc{};
    gmtime_r(&instant, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace meridel::platform::releases
