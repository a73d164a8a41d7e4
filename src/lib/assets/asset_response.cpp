/*
 * Loads the asset for a request and, when it is HTML, computes the policy that goes with that one
 * answer.
 */
#include "assets/asset_response.h"

#include <vector>

#include "assets/security_policy.h"

namespace meridel::desktop {

Result<AssetResponse> asset_response(std::string_view request_path, std::string_view policy,
                                     std::span<const std::string> injected_hashes,
                                     const std::function<std::string()>& new_nonce) {
    auto asset = load_asset(request_path);
    if (!asset.ok()) return Failure{asset.error()};
    AssetResponse response{.asset = std::move(asset).value(), .security_policy = std::nullopt};
    // Tests the store path, so an unknown address that fell back to the index page gets a policy
    // too.
    if (response.asset.path.ends_with(".html")) {
        std::vector<std::string_view> hashes;
        for (const auto& hash : injected_hashes) hashes.push_back(hash);
        for (const auto hash : embedded::document_script_hashes(response.asset.path)) {
            hashes.push_back(hash);
        }
        // May write nonces into the asset's bytes, so this header and these bytes belong together.
        response.security_policy =
            document_security_policy(policy, response.asset.bytes, hashes, new_nonce);
    }
    return response;
}

}  // namespace meridel::desktop
