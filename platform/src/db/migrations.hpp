#pragma once

#include <span>
#include <string_view>

#include "core/result.hpp"
#include "db/database.hpp"

namespace meridel::platform {

/// One schema step; `version` counts up from 1 without gaps.
struct Migration {
    int version;
    std::string_view name;
    std::string_view sql;
};

/// The migrations compiled in from platform/migrations, in order.
std::span<const Migration> embedded_migrations();

/// Brings the database to the newest version, one transaction per step (the backend records the
/// step), so a step that fails leaves the schema as the previous one left it. Refuses a database
/// newer than this program. Returns the version reached.
Result<int> migrate(Database& db, std::span<const Migration> migrations = embedded_migrations());

}  // namespace meridel::platform
