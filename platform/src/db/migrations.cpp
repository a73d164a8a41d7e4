/*
 * Applies the migrations above the database's recorded version, each in its own transaction. One
 * connection does all of it, holding the schema lock from before the version is read until the
 * last step ends or fails.
 */
#include "db/migrations.hpp"

namespace meridel::platform {
namespace {

Result<int> migrate_on(ConnectionBackend& connection, std::span<const Migration> migrations) {
    // The last entry counts as the newest, so the list must be in ascending order.
    const int newest = migrations.empty() ? 0 : migrations.back().version;
    const int found = connection.schema_version();
    if (found > newest) {
        return fail("database_too_new", "the database has schema version " + std::to_string(found) +
                                            "; this program knows up to " + std::to_string(newest));
    }
    for (const auto& migration : migrations) {
        // With version 3 found and five migrations known, 1 to 3 are skipped and 4 and 5 run.
        if (migration.version <= found) continue;
        try {
            connection.begin();
            // Another node may have applied it since the version was read.
            if (connection.schema_version() >= migration.version) {
                connection.commit();
                continue;
            }
            connection.apply_schema(migration.sql);
            // Recorded in the step's own transaction, so schema and version change together and a
            // later run resumes at the failed step.
            connection.set_schema_version(migration.version);
            connection.commit();
        } catch (const DatabaseError& error) {
            connection.rollback();
            return fail("migration_failed", "migration " + std::to_string(migration.version) +
                                                " (" + std::string(migration.name) +
                                                "): " + error.what());
        }
    }
    return newest;
}

}  // namespace

Result<int> migrate(Database& db, std::span<const Migration> migrations) {
    return db.with([&](const Connection& c) {
        auto& connection = c.backend();
        connection.lock_schema();
        try {
            auto reached = migrate_on(connection, migrations);
            connection.unlock_schema();
            return reached;
        } catch (...) {
            connection.unlock_schema();
            throw;
        }
    });
}

}  // namespace meridel::platform
