/*
 * Turns the release server's JSON into a ReleaseManifest for one platform. The common fields are
 * checked first, then the platform's entry is chosen and its url and signature are read. The first
 * problem ends the parse with a message naming the field, so no partly filled manifest is
 * returned. The signature is only carried along as text here.
 */
#include "updater/release_manifest.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "updater/rfc3339.h"

namespace meridel::desktop {
namespace {

using nlohmann::json;

// `where` ends the field part of the message and is empty for top-level fields. With key "url" and
// where " in `platforms.linux-x86_64`" the result is "missing field `url` in
// `platforms.linux-x86_64`". A null value counts as a wrong type here, unlike in optional_text.
Result<std::string> required_text(const json& object, std::string_view key,
                                  std::string_view where) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return Failure{"missing field `" + std::string(key) + "`" + std::string(where)};
    }
    if (!found->is_string()) {
        return Failure{"invalid type for `" + std::string(key) + "`" + std::string(where) +
                       ": expected a string"};
    }
    return found->get<std::string>();
}

// Absent and null both mean "not given".
Result<std::optional<std::string>> optional_text(const json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::optional<std::string>();
    if (!found->is_string()) {
        return Failure{"invalid type for `" + std::string(key) + "`: expected a string"};
    }
    return std::optional<std::string>(found->get<std::string>());
}

// The entry for this platform from the "platforms" object, or the manifest itself when it has
// none.
Result<std::pair<const json*, std::string>> platform_entry(const json& manifest,
                                                           const PlatformKey& platform) {
    const auto platforms = manifest.find("platforms");
    // In the flat form url and signature stand beside the version. The returned pointer leads into
    // `manifest`, which must outlive it.
    if (platforms == manifest.end()) return std::pair<const json*, std::string>(&manifest, "");
    if (!platforms->is_object()) {
        return Failure{"invalid type for `platforms`: expected an object"};
    }
    const std::string plain = std::string(platform.target) + "-" + std::string(platform.arch);
    // The order decides: target "linux", arch "x86_64" and bundle type "deb" try "linux-x86_64"
    // first, then "linux-x86_64-deb".
    const std::vector<std::string> keys{plain, plain + "-" + std::string(platform.bundle_type)};
    for (const auto& key : keys) {
        const auto entry = platforms->find(key);
        if (entry == platforms->end()) continue;
        // A matching key with a wrong type is an error; the second key is not tried in its place.
        if (!entry->is_object()) {
            return Failure{"invalid type for `platforms." + key + "`: expected an object"};
        }
        return std::pair<const json*, std::string>(&*entry, " in `platforms." + key + "`");
    }
    return Failure{"none of the platform keys `" + keys[0] + "` and `" + keys[1] +
                   "` was found in the response's `platforms` object"};
}

}  // namespace

Result<ReleaseManifest> parse_release_manifest(std::string_view json_text,
                                               const PlatformKey& platform) {
    // With exceptions turned off, malformed text gives a discarded value that is no object. It
    // therefore gets the same error as valid JSON of another kind, such as an array.
    const json manifest = json::parse(json_text, nullptr, false);
    if (!manifest.is_object()) return Failure{std::string(kNoValidReleaseJson)};

    ReleaseManifest release;
    auto version = required_text(manifest, "version", "");
    if (!version.ok()) return Failure{version.error()};
    auto parsed = semver::parse(version.value());
    if (!parsed.version) return Failure{"invalid value for `version`: " + parsed.error};
    // The text is kept beside the parsed form, exactly as the manifest wrote it.
    release.version = std::move(version).value();
    release.parsed_version = std::move(*parsed.version);

    auto notes = optional_text(manifest, "notes");
    if (!notes.ok()) return Failure{notes.error()};
    release.notes = std::move(notes).value();

    auto pub_date = optional_text(manifest, "pub_date");
    if (!pub_date.ok()) return Failure{pub_date.error()};
    // The date is only checked for its form and then stored as the original text; a missing one is
    // accepted.
    if (pub_date.value()) {
        if (const auto problem = rfc3339_problem(*pub_date.value())) {
            return Failure{"invalid value for `pub_date`: " + *problem};
        }
    }
    release.pub_date = std::move(pub_date).value();

    auto entry = platform_entry(manifest, platform);
    if (!entry.ok()) return Failure{entry.error()};
    // `where` carries the chosen key into the messages, so an error names the entry it came from.
    const auto& [object, where] = entry.value();
    auto url = required_text(*object, "url", where);
    if (!url.ok()) return Failure{url.error()};
    auto signature = required_text(*object, "signature", where);
    if (!signature.ok()) return Failure{signature.error()};
    release.url = std::move(url).value();
    release.signature = std::move(signature).value();
    return release;
}

}  // namespace meridel::desktop
