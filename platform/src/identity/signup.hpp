#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "app/services.hpp"
#include "http/reply.hpp"

namespace meridel::platform {

inline constexpr std::int64_t kSignupCodeLifetimeSeconds = 10 * 60;
inline constexpr std::int64_t kSignupCodeMaxFailures = 5;

/// Checks an organisation's application, keeps it (password hashed) and mails a six-digit code.
Reply request_signup_code(const Services& services, const nlohmann::json& body);

/// Checks the code; on success creates the tenant and its root administrator and signs them in.
Reply verify_signup_code(const Services& services, const nlohmann::json& body);

}  // namespace meridel::platform
