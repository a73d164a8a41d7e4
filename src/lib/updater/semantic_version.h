#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

namespace meridel::desktop {

// A version in semantic-version syntax: MAJOR.MINOR.PATCH, an optional pre-release after "-"
// and optional build metadata after "+".
struct SemanticVersion {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    std::vector<std::string> pre_release;  // the dot-separated identifiers
    std::string build;                     // kept, but never part of a comparison
};

// The version `text` spells, or why it spells none.
Result<SemanticVersion> parse_semantic_version(std::string_view text);

// Precedence: the numbers in order, then a pre-release below its release, then the pre-release
// identifiers one by one (numbers below words, numbers by value, words by ASCII, fewer below
// more). Build metadata never counts, so "1.0.0+a" and "1.0.0+b" are equivalent.
std::strong_ordering precedence(const SemanticVersion& left, const SemanticVersion& right);

}  // namespace meridel::desktop
