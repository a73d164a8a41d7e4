#pragma once

#include <string_view>

namespace meridel::desktop {

// What the shell's open operation accepts: mailto:, tel:, http:// or https:// followed by at least
// one word character and at least one more character.
inline constexpr const char* kShellOpenPattern = R"(^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+)";

bool shell_may_open(std::string_view target);

}  // namespace meridel::desktop
