#include "releases/releases_logic.hpp"

#include <algorithm>
#include <ctime>

namespace meridel::platform::releases {
namespace {

constexpr std::string_view kPackagePrefix = "Meridel_";
constexpr std::string_view kPackageSuffix = "_amd64.deb";
/// The one platform this folder holds packages for.
constexpr std::string_view kPlatform = "linux-x86_64";

bool is_digits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool is_identifier(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '-';
    });
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

struct Version {
    std::vector<std::string_view> numbers;  // three, without leading zeros
    std::vector<std::string_view> pre_release;
};

std::optional<Version> parse(std::string_view text) {
    Version version;
    std::string_view core = text.substr(0, text.find('+'));
    if (core.size() < text.size()) {
        for (const auto part : split(text.substr(core.size() + 1), '.')) {
            if (!is_identifier(part)) return std::nullopt;
        }
    }
    if (const auto dash = core.find('-'); dash != std::string_view::npos) {
        version.pre_release = split(core.substr(dash + 1), '.');
        for (const auto part : version.pre_release) {
            if (!is_identifier(part) || (is_digits(part) && part.size() > 1 && part[0] == '0')) {
                return std::nullopt;
            }
        }
        core = core.substr(0, dash);
    }
    version.numbers = split(core, '.');
    if (version.numbers.size() != 3) return std::nullopt;
    for (const auto number : version.numbers) {
        if (!is_digits(number) || (number.size() > 1 && number[0] == '0') || number.size() > 19) {
            return std::nullopt;
        }
    }
    return version;
}

/// Numbers without leading zeros compare by length first, then digit by digit.
int compare_numbers(std::string_view left, std::string_view right) {
    if (left.size() != right.size()) return left.size() < right.size() ? -1 : 1;
    return left.compare(right);
}

int compare_identifiers(std::string_view left, std::string_view right) {
    const bool left_number = is_digits(left);
    const bool right_number = is_digits(right);
    if (left_number && right_number) return compare_numbers(left, right);
    if (left_number != right_number) return left_number ? -1 : 1;
    return left.compare(right);
}

}  // namespace

bool is_semantic_version(std::string_view text) { return parse(text).has_value(); }

int compare_versions(std::string_view left, std::string_view right) {
    const auto a = parse(left);
    const auto b = parse(right);
    if (!a || !b) return 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (const int order = compare_numbers(a->numbers[i], b->numbers[i]); order != 0) {
            return order < 0 ? -1 : 1;
        }
    }
    // A release is above its own pre-releases.
    if (a->pre_release.empty() != b->pre_release.empty()) return a->pre_release.empty() ? 1 : -1;
    const auto shared = std::min(a->pre_release.size(), b->pre_release.size());
    for (std::size_t i = 0; i < shared; ++i) {
        if (const int order = compare_identifiers(a->pre_release[i], b->pre_release[i]);
            order != 0) {
            return order < 0 ? -1 : 1;
        }
    }
    if (a->pre_release.size() == b->pre_release.size()) return 0;
    return a->pre_release.size() < b->pre_release.size() ? -1 : 1;
}

std::optional<std::string> package_version(std::string_view file_name) {
    if (file_name.size() <= kPackagePrefix.size() + kPackageSuffix.size() ||
        !file_name.starts_with(kPackagePrefix) || !file_name.ends_with(kPackageSuffix)) {
        return std::nullopt;
    }
    const auto version = file_name.substr(
        kPackagePrefix.size(), file_name.size() - kPackagePrefix.size() - kPackageSuffix.size());
    if (!is_semantic_version(version)) return std::nullopt;
    return std::string(version);
}

std::optional<SignedPackage> newest_above(const std::vector<SignedPackage>& packages,
                                          std::string_view current) {
    std::optional<SignedPackage> newest;
    for (const auto& package : packages) {
        if (compare_versions(package.version, current) <= 0) continue;
        if (!newest || compare_versions(package.version, newest->version) > 0) newest = package;
    }
    return newest;
}

Reply release_answer(const std::vector<SignedPackage>& packages, std::string_view platform,
                     std::string_view current, std::string_view download_base) {
    if (!is_semantic_version(current)) return Reply::invalid_request();
    const auto newest = platform == kPlatform ? newest_above(packages, current) : std::nullopt;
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
