#pragma once

#include <httplib.h>

#include <string>

#include "http/reply.hpp"
#include "services/services.hpp"

namespace meridel::platform::identity {

/// Password sign-in of a party: its identity and a session cookie, or "invalid_credentials", or
/// "mfa_required" (never a session) for a party whose second factor is on; a throttled or busy
/// refusal as `password_refusal` words it.
Reply login_with_password(const Services& services, const std::string& email,
                          const std::string& password, const httplib::Request& request);

}  // namespace meridel::platform::identity
