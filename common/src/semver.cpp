/*
 * Turns a version text into its parts and puts two versions in order. Parsing works from the right
 * end inwards: it cuts off the build metadata, then the pre-release, and what remains must be
 * three numbers; the first broken rule ends it with a reason and no version. Comparison relies on
 * what parsing lets through, above all that numeric identifiers have no leading zeros, since it
 * ranks them by length first. No state is kept between calls.
 */
#include "meridel/semver.hpp"

#include <algorithm>
#include <charconv>

namespace meridel::semver {
namespace {

/// Ten to the 19th is above no uint64_t; nineteen digits always fit.
constexpr std::size_t kMaxDigits = 19;

// An empty text is no number; without that check all_of would accept it.
bool is_digits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool is_identifier(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '-';
    });
}

// Empty parts are kept so that callers can refuse them: "a..b" gives "a", "" and "b", and an empty
// text gives one empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // For the last part end is npos, and substr cuts the oversized count down to what is left.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

/// The number `text` spells, or why it is none; `what` names it ("major") in the reason.
std::optional<std::uint64_t> version_number(std::string_view text, std::string_view what,
                                            std::string& error) {
    const std::string name = "the " + std::string(what) + " version ";
    if (!is_digits(text)) {
        error = name + "is not a number";
    } else if (text.size() > 1 && text.front() == '0') {
        // A lone "0" passes, while "00" is refused here before its length is looked at.
        error = name + "has a leading zero";
    } else if (text.size() > kMaxDigits) {
        error = name + "is too large";
    } else {
        std::uint64_t value = 0;
        // The result needs no check: up to 19 digits and nothing else always convert.
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
    return std::nullopt;
}

/// Numeric identifiers compare by value; with no leading zeros, a longer one is larger.
std::strong_ordering compare_identifiers(const std::string& left, const std::string& right) {
    const bool left_numeric = is_digits(left);
    const bool right_numeric = is_digits(right);
    if (left_numeric && right_numeric && left.size() != right.size()) {
        // "2" against "10" is 1 digit against 2, so it is lower. Nothing is converted, so
        // identifiers longer than any integer type still compare correctly.
        return left.size() <=> right.size();
    }
    if (left_numeric != right_numeric) {
        return left_numeric ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    // Two numbers that get here have the same length, so character order is also value order;
    // words use the same comparison.
    return left.compare(right) <=> 0;
}

Parsed refused(std::string reason) { return Parsed{std::nullopt, std::move(reason)}; }

}  // namespace

Parsed parse(std::string_view text) {
    Version version;
    std::string_view core = text;
    // The build goes first because it may hold hyphens: "1.0.0+a-b" has no pre-release. A second
    // "+" stays in the build and is refused there.
    if (const std::size_t plus = core.find('+'); plus != std::string_view::npos) {
        const std::string_view build = core.substr(plus + 1);
        for (const auto identifier : split(build, '.')) {
            if (!is_identifier(identifier)) return refused("invalid build metadata");
        }
        version.build = std::string(build);
        core = core.substr(0, plus);
    }
    // Only the first hyphen separates; "1.0.0-a-b" has the single identifier "a-b".
    if (const std::size_t dash = core.find('-'); dash != std::string_view::npos) {
        for (const auto identifier : split(core.substr(dash + 1), '.')) {
            if (!is_identifier(identifier)) return refused("invalid pre-release identifier");
            if (is_digits(identifier) && identifier.size() > 1 && identifier.front() == '0') {
                return refused("a numeric pre-release identifier has a leading zero");
            }
            version.pre_release.emplace_back(identifier);
        }
        core = core.substr(0, dash);
    }
    const auto numbers = split(core, '.');
    if (numbers.size() != 3) {
        return refused("expected a version of the form MAJOR.MINOR.PATCH, such as 1.2.3");
    }
    std::string error;
    const auto major = version_number(numbers[0], "major", error);
    if (!major) return refused(error);
    const auto minor = version_number(numbers[1], "minor", error);
    if (!minor) return refused(error);
    const auto patch = version_number(numbers[2], "patch", error);
    if (!patch) return refused(error);
    version.major = *major;
    version.minor = *minor;
    version.patch = *patch;
    return Parsed{std::move(version), {}};
}

std::strong_ordering precedence(const Version& left, const Version& right) {
    if (const auto order = left.major <=> right.major; order != 0) return order;
    if (const auto order = left.minor <=> right.minor; order != 0) return order;
    if (const auto order = left.patch <=> right.patch; order != 0) return order;
    // A release outranks any of its pre-releases.
    if (left.pre_release.empty() != right.pre_release.empty()) {
        return left.pre_release.empty() ? std::strong_ordering::greater
                                        : std::strong_ordering::less;
    }
    const std::size_t shared = std::min(left.pre_release.size(), right.pre_release.size());
    for (std::size_t i = 0; i < shared; ++i) {
        if (const auto order = compare_identifiers(left.pre_release[i], right.pre_release[i]);
            order != 0) {
            return order;
        }
    }
    // With the shared identifiers equal, the count decides: "alpha" against "alpha.1" is 1 against
    // 2, so lower.
    return left.pre_release.size() <=> right.pre_release.size();
}

}  // namespace meridel::semver
