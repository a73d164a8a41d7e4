/*
 * Tests a password against a fixed set of rules and collects the ids of those it fails, in a fixed
 * order, without stopping at the first. Character rules look at single ASCII bytes, while the
 * identity rule searches the lowered password for parts of the administrator's address and the
 * domain.
 */
#include "identity/password_policy.hpp"

#include <algorithm>
#include <cctype>

#include "core/text.hpp"

namespace meridel::platform::identity {
namespace {

bool is_special(std::string_view specials, char c) {
    return specials.find(c) != std::string_view::npos;
}

bool is_allowed(std::string_view specials, char c) {
    // The character tests of <cctype> are undefined for negative values, hence the cast. The 0x80
    // bound keeps a locale from admitting letters beyond ASCII.
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x80 && std::isalnum(u) != 0) || is_special(specials, c);
}

/// A part of the identity counts only from three characters on.
bool contains_part(const std::string& password, const std::string& part) {
    return part.size() >= 3 && password.find(part) != std::string::npos;
}

}  // namespace

std::vector<std::string> failed_password_rules(std::string_view password,
                                               std::string_view admin_email,
                                               std::string_view domain, std::string_view specials) {
    std::vector<std::string> failed;
    // Counts bytes, and both 8 and 30 pass.
    if (password.size() < 8 || password.size() > 30) failed.emplace_back("len");
    const auto ascii_test = [&](int (*test)(int)) {
        return std::any_of(password.begin(), password.end(), [test](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u < 0x80 && test(u) != 0;
        });
    };
    if (!ascii_test(std::isupper)) failed.emplace_back("upper");
    if (!ascii_test(std::islower)) failed.emplace_back("lower");
    if (!ascii_test(std::isdigit)) failed.emplace_back("digit");
    const auto special = [specials](char c) { return is_special(specials, c); };
    const auto allowed = [specials](char c) { return is_allowed(specials, c); };
    if (std::none_of(password.begin(), password.end(), special)) failed.emplace_back("special");
    // all_of is true for an empty range, so the empty password needs its own test here, as it does
    // for notIdentity below.
    if (password.empty() || !std::all_of(password.begin(), password.end(), allowed)) {
        failed.emplace_back("charset");
    }
    const std::string lowered = lower_case(password);
    const std::string local_part = lower_case(admin_email.substr(0, admin_email.find('@')));
    const std::string first_label = lower_case(domain.substr(0, domain.find('.')));
    if (password.empty() || contains_part(lowered, local_part) ||
        contains_part(lowered, first_label)) {
        failed.emplace_back("notIdentity");
    }
    return failed;
}

}  // namespace meridel::platform::identity
