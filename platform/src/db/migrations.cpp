#include "db/migrations.hpp"

namespace meridel::platform {
namespace {

int current_version(const Connection& connection) {
    auto statement = connection.prepare("PRAGMA user_version");
    statement.step();
    return static_cast<int>(statement.integer(0));
}

}  // namespace

Result<int> migrate(Database& db, std::span<const Migration> migrations) {
    const int newest = migrations.empty() ? 0 : migrations.back().version;
    const int found = db.with([](const Connection& c) { return current_version(c); });
    if (found > newest) {
        return fail("database_too_new", "the database has schema version " + std::to_string(found) +
                                            "; this program knows up to " + std::to_string(newest));
    }
    for (const auto& migration : migrations) {
        if (migration.version <= found) continue;
        try {
            db.transaction([&](const Connection& c) {
                c.execute(migration.sql);
                // PRAGMA takes no bound values; the version is a number from this program.
                c.execute("PRAGMA user_version = " + std::to_string(migration.version));
                return Done{};
            });
        } catch (const DatabaseError& error) {
            return fail("migration_failed", "migration " + std::to_string(migration.version) +
                                                " (" + std::string(migration.name) +
                                                "): " + error.what());
        }
    }
    return newest;
}

}  // namespace meridel::platform
