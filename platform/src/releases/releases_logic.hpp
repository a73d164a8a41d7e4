#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "http/reply.hpp"
#include "meridel/semver.hpp"
#include "releases/release_folder.hpp"

namespace meridel::platform::releases {

/// The version in an update package's name, "Meridel_<version>_amd64.deb", when it is a semantic
/// version.
std::optional<std::string> package_version(std::string_view file_name);

/// The newest of `packages` whose version is above `current`, if any.
std::optional<SignedPackage> newest_above(const std::vector<SignedPackage>& packages,
                                          const semver::Version& current);

/// The release endpoint's answer for `platform` ("linux-x86_64") running `current`: 204 when
/// nothing newer is offered to it, else the release manifest of the newest package, whose
/// address is `download_base` + "/" + its name.
Reply release_answer(const std::vector<SignedPackage>& packages, std::string_view platform,
                     std::string_view current, std::string_view download_base);

/// The media type of a desktop file by its name.
std::string desktop_file_media_type(std::string_view name);

/// An instant as RFC 3339 text in UTC, "2024-05-01T12:30:00Z".
std::string rfc3339_utc(std::int64_t seconds_since_epoch);

}  // namespace meridel::platform::releases
