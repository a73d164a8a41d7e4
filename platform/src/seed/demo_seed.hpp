#pragma once

#include <string>
#include <vector>

#include "core/clock.hpp"
#include "core/result.hpp"
#include "db/database.hpp"

namespace meridel::platform {

struct SeededAccount {
    std::string organisation;
    std::string email;
    std::string password;
};

/// Adds the demonstration organisations that are not there yet, each with its root administrator
/// and a generated password; returns the accounts it created.
Result<std::vector<SeededAccount>> seed_demo_organisations(Database& db, const Clock& clock);

}  // namespace meridel::platform
