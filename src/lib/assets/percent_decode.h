#pragma once

#include <string>
#include <string_view>

namespace meridel::desktop {

// Decodes %XX escapes; a "%" not followed by two hex digits stays as it is.
std::string percent_decode(std::string_view text);

}  // namespace meridel::desktop
