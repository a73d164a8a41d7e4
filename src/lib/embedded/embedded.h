#pragma once

// What a host build compiles in from outside src/ (generated per build by tools/): the
// configuration texts, the portal's asset store, the script hashes and the icon pixels.

#include <cstddef>
#include <span>
#include <string_view>

namespace meridel::desktop::embedded {

// One file of the portal build, brotli-compressed. `name` is its path, beginning with "/".
struct StoredAsset {
    const char* name;
    const unsigned char* bytes;
    std::size_t stored_size;
    std::size_t raw_size;
};

// The inline-script hashes of one HTML document.
struct DocumentHashes {
    const char* name;
    const std::string_view* hashes;
    std::size_t count;
};

// 32 x 32 unpremultiplied RGBA rows.
struct IconPixels {
    static constexpr int kSide = 32;
    static constexpr std::size_t kSize = kSide * kSide * 4;
    const unsigned char* rgba;
};

const StoredAsset* find_asset(std::string_view path);
std::span<const std::string_view> document_script_hashes(std::string_view path);

std::string_view app_config_json();
std::string_view capability_json();
std::string_view deployment_json();
// Empty when the build trusts no extra certificate.
std::string_view trusted_certificate_pem();

IconPixels window_icon_rgba();
IconPixels tray_icon_rgba();

}  // namespace meridel::desktop::embedded
