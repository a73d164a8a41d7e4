#pragma once

#include <span>
#include <string>
#include <string_view>

namespace meridel::desktop {

// The media type of an asset: from the extension of its path, else sniffed from its bytes.
std::string content_type(std::string_view path, std::span<const unsigned char> bytes);

}  // namespace meridel::desktop
