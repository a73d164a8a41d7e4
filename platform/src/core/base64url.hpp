#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/bytes.hpp"

namespace meridel::platform {

/// RFC 4648 base64url without "=" padding.
std::string base64url_encode(ByteView bytes);

/// Accepts text with or without padding; nothing on a character outside the alphabet or a length
/// that no encoding produces (1 modulo 4).
std::optional<Bytes> base64url_decode(std::string_view text);

}  // namespace meridel::platform
