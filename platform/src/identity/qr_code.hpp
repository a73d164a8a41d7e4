#pragma once

#include <string>
#include <string_view>

#include "core/result.hpp"

namespace meridel::platform::identity {

/// `text` as a QR code (error correction M) in a black-on-white PNG, `module_pixels` pixels per
/// module with the standard four-module quiet zone, as "data:image/png;base64,…".
/// Refusal "qr_failed" when the text does not fit a QR code or encoding fails.
Result<std::string> qr_png_data_uri(std::string_view text, int module_pixels = 6);

}  // namespace meridel::platform::identity
