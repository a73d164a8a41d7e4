#pragma once

#include <filesystem>
#include <string>

namespace meridel::tools {

// C++ source defining window_icon_rgba() and tray_icon_rgba(): the two 32 x 32 PNG images as
// raw, unpremultiplied RGBA rows (4,096 bytes each).
std::string icon_pixels_cpp(const std::filesystem::path& window_png,
                            const std::filesystem::path& tray_png);

}  // namespace meridel::tools
