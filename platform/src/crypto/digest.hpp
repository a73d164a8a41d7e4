#pragma once

#include <string>
#include <string_view>

namespace meridel::platform {

/// SHA-256 of `text` in lower-case hex; tokens are stored only in this form.
std::string sha256_hex(std::string_view text);

}  // namespace meridel::platform
