/*
 * Ties a signature to one offered package by comparing three things in turn: the file name in the
 * signed comment, the offered name and version, and the version in the package's own control data.
 * The first mismatch ends the check with a message giving both sides.
 */
#include "updater/package_binding.h"

#include <optional>
#include <string_view>

#include "updater/deb_control.h"

namespace meridel::desktop {
namespace {

// The "file:" field of minisign's trusted comment ("timestamp:…<TAB>file:…<TAB>hashed").
std::optional<std::string_view> signed_file_name(std::string_view comment) {
    constexpr std::string_view kFile = "file:";
    // The bound is inclusive, so an empty comment counts as one empty field. In "a<TAB>file:x" (8
    // characters) the fields are 0 to 1 and 2 to 8; with no match, start becomes 9 and the loop
    // ends.
    for (std::size_t start = 0; start <= comment.size();) {
        const auto end = std::min(comment.find('\t', start), comment.size());
        const std::string_view field = comment.substr(start, end - start);
        // The first such field wins, and the view points into the caller's comment, which must
        // outlive it.
        if (field.starts_with(kFile)) return field.substr(kFile.size());
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace

Status check_package_binding(const MinisignSignature& verified,
                             std::span<const unsigned char> package,
                             const OfferedPackage& offered) {
    const auto signed_name = signed_file_name(verified.trusted_comment);
    if (!signed_name) {
        return Failure{"the update signature names no file, so it cannot be for the offered `" +
                       offered.file_name + "`"};
    }
    if (*signed_name != offered.file_name) {
        return Failure{"the update signature was made for `" + std::string(*signed_name) +
                       "`, not for the offered `" + offered.file_name + "`"};
    }
    const auto version = deb_control_version(package);
    if (!version.ok())
        return Failure{"the update package is no Debian package: " + version.error()};
    // The texts must be equal: "0.2.0-1" does not match "0.2.0".
    if (version.value() != offered.version) {
        return Failure{"the update package is version " + version.value() +
                       ", not the offered version " + offered.version};
    }
    return Done{};
}

}  // namespace meridel::desktop
