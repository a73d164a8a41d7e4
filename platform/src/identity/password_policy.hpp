#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace meridel::platform {

/// The characters besides letters and digits that a password may hold.
inline constexpr std::string_view kAllowedSpecials = "!@#$%^&*?_-";

/// The ids of the password rules the portal shows ("len", "upper", "lower", "digit", "special",
/// "charset", "notIdentity") that `password` fails, given the administrator's address and the
/// organisation's domain. Empty when it passes every rule.
std::vector<std::string> failed_password_rules(std::string_view password,
                                               std::string_view admin_email,
                                               std::string_view domain);

}  // namespace meridel::platform
