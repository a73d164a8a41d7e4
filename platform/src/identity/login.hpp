#pragma once

#include <nlohmann/json.hpp>

#include "app/services.hpp"
#include "http/reply.hpp"

namespace meridel::platform {

/// Password sign-in of a party: its identity and a session cookie, or "invalid_credentials".
Reply login_with_password(const Services& services, const nlohmann::json& body);

}  // namespace meridel::platform
