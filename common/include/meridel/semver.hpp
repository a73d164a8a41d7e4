#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meridel::semver {

/// A version in semantic-version syntax: MAJOR.MINOR.PATCH, an optional pre-release after "-"
/// and optional build metadata after "+".
struct Version {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    std::vector<std::string> pre_release;  ///< the dot-separated identifiers
    std::string build;                     ///< kept, but never part of a comparison
};

/// What parsing a text found: the version, or (without one) why the text spells none.
struct Parsed {
    std::optional<Version> version;
    std::string error;
};

/// The version `text` spells. A number has at most 19 digits, so that every accepted number is
/// held exactly and both programs accept the same texts.
Parsed parse(std::string_view text);

/// Precedence: the numbers in order, then a pre-release below its release, then the pre-release
/// identifiers one by one (numbers below words, numbers by value, words by ASCII, fewer below
/// more). Build metadata never counts, so "1.0.0+a" and "1.0.0+b" are equivalent.
std::strong_ordering precedence(const Version& left, const Version& right);

}  // namespace meridel::semver
