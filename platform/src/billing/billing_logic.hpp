#pragma once

#include <httplib.h>

#include <optional>
#include <string>

#include "core/clock.hpp"
#include "core/deployment_profile.hpp"
#include "core/result.hpp"
#include "db/database.hpp"
#include "http/reply.hpp"
#include "services/services.hpp"

namespace meridel::platform::billing {

/// The console administrator's address (the deployment setting `consoleAdminEmail`).
inline constexpr const char* kConsoleAdminEmail = deployment::kConsoleAdminEmail;

/// The console's sign-in: an admin token with the operator's address and name, or
/// "invalid_credentials" (or a throttled or busy refusal, as `identity::password_refusal` says).
Reply admin_login(const Services& services, const std::string& email, const std::string& password,
                  const httplib::Request& request);

/// The profile of `party_id`, for that party's own session (`session_party`) only.
Reply party_profile(const Services& services, const std::string& session_party,
                    const std::string& party_id);

/// On the first start only: creates the console operator with `password`, or with a generated one.
/// Returns the generated password (for showing once), or nothing when none was generated.
Result<std::optional<std::string>> ensure_operator(Database& db, const Clock& clock,
                                                   const std::optional<std::string>& password);

}  // namespace meridel::platform::billing
