/*
 * Gives binary data an owning type and a read-only view that borrows its memory, with
 * byte-for-byte copies from and to text.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace meridel::platform {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline Bytes to_bytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

inline std::string to_text(ByteView bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace meridel::platform
