#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace meridel::platform::identity {

/// The characters besides letters and digits that a password may hold.
inline constexpr std::string_view kAllowedSpecials = "!@#$%^&*?_-";
/// Team passwords also come from the portal's generator, whose symbols add "=" and "+".
inline constexpr std::string_view kTeamPasswordSpecials = "!@#$%^&*?_-=+";

/// The ids of the password rules the portal shows ("len", "upper", "lower", "digit", "special",
/// "charset", "notIdentity") that `password` fails, given the administrator's address and the
/// organisation's domain. Empty when it passes every rule. `specials` are the characters besides
/// letters and digits that count as special and may occur.
std::vector<std::string> failed_password_rules(std::string_view password,
                                               std::string_view admin_email,
                                               std::string_view domain,
                                               std::string_view specials = kAllowedSpecials);

}  // namespace meridel::platform::identity
