#pragma once

#include <optional>
#include <string>

#include "core/clock.hpp"
#include "core/result.hpp"
#include "db/database.hpp"

namespace meridel::platform {

/// The console administrator's address (the deployment setting `consoleAdminEmail`).
inline constexpr const char* kConsoleAdminEmail = "operator@ostrel.example";

/// On the first start only: creates the console operator with `password`, or with a generated one.
/// Returns the generated password (for showing once), or nothing when none was generated.
Result<std::optional<std::string>> ensure_operator(Database& db, const Clock& clock,
                                                   const std::optional<std::string>& password);

}  // namespace meridel::platform
