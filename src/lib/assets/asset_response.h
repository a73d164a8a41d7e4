#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "assets/asset_lookup.h"
#include "util/result.h"

namespace meridel::desktop {

// What the app scheme answers for one request: the asset and, for HTML, its policy header.
struct AssetResponse {
    Asset asset;
    std::optional<std::string> security_policy;
};

// `injected_hashes` are the hashes of the scripts the host injects into every document.
Result<AssetResponse> asset_response(std::string_view request_path, std::string_view policy,
                                     std::span<const std::string> injected_hashes,
                                     const std::function<std::string()>& new_nonce);

}  // namespace meridel::desktop
