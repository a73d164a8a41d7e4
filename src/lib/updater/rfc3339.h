#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace meridel::desktop {

// Why `text` is no RFC 3339 date-time (such as "2024-05-01T12:30:00Z" or
// "2024-05-01T14:30:00.5+02:00"), or nothing when it is one.
std::optional<std::string> rfc3339_problem(std::string_view text);

}  // namespace meridel::desktop
