/*
 * Assembles the application's name, version, platform and token lifetimes into one JSON object.
 */
#include "commands/app_info.h"

#include "config/build_target.h"

namespace meridel::desktop {
namespace {

// Lifetimes are in seconds: 15 * 60 is 900, 30 days are 2592000 and 90 days are 7776000.
constexpr long long kAccessLifetimeSeconds = 15 * 60;
constexpr long long kRefreshLifetimeSeconds = 30LL * 24 * 60 * 60;
constexpr long long kIdleMaxSeconds = 30LL * 24 * 60 * 60;
constexpr long long kHardMaxSeconds = 90LL * 24 * 60 * 60;

}  // namespace

nlohmann::ordered_json app_info(const Identity& identity) {
    // ordered_json writes members in the order they are first assigned, so reordering these lines
    // changes the output.
    nlohmann::ordered_json policy;
    policy["access_lifetime_seconds"] = kAccessLifetimeSeconds;
    policy["refresh_lifetime_seconds"] = kRefreshLifetimeSeconds;
    policy["idle_max_seconds"] = kIdleMaxSeconds;
    policy["hard_max_seconds"] = kHardMaxSeconds;

    nlohmann::ordered_json info;
    info["name"] = identity.main_binary_name;
    info["version"] = identity.version;
    info["os"] = kTargetOs;
    info["arch"] = kTargetArch;
    info["token_policy"] = std::move(policy);
    return info;
}

}  // namespace meridel::desktop
