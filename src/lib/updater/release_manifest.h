#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "meridel/semver.hpp"
#include "util/result.h"

namespace meridel::desktop {

// The platform this host looks for in a manifest: it tries "<target>-<arch>" first, then
// "<target>-<arch>-<bundle_type>".
struct PlatformKey {
    std::string_view target;
    std::string_view arch;
    std::string_view bundle_type;
};

// What a release server offers this platform.
struct ReleaseManifest {
    std::string version;
    semver::Version parsed_version;
    std::optional<std::string> notes;
    std::optional<std::string> pub_date;  // RFC 3339, as sent
    std::string url;
    std::string signature;  // the minisign signature as the server sent it
};

// The text a check fails with when the answer is no release manifest at all.
inline constexpr std::string_view kNoValidReleaseJson =
    "Could not fetch a valid release JSON from the remote";

// Reads a release manifest: "version", optional "notes" and "pub_date", and either a
// "platforms" object holding an entry ("url", "signature") for this platform or that entry's
// members at the top level.
Result<ReleaseManifest> parse_release_manifest(std::string_view json_text,
                                               const PlatformKey& platform);

}  // namespace meridel::desktop
