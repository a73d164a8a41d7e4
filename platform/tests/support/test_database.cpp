/*
 * Gives a test an empty database of its own on either backend, and opens one with its schema in
 * place. For PostgreSQL the constructor creates a randomly named database on the server and the
 * destructor drops it; for SQLite it only names a file in the test's folder. made_ stays empty
 * unless a server database was created, which tells the destructor whether there is one to drop.
 */
#include "support/test_database.hpp"

#include <cstdlib>
#include <stdexcept>

#include "core/base64url.hpp"
#include "core/random.hpp"
#include "db/migrations.hpp"

namespace meridel::platform::testing {
namespace {

constexpr const char* kPostgresVariable = "MERIDEL_TEST_POSTGRES_URI";

/// `uri` with its database name replaced by `name`.
std::string with_database(const std::string& uri, const std::string& name) {
    // Only a slash before the query and after the :// starts the database name: /main?x=1 becomes
    // /t?x=1 for the name t. Without a path the last slash belongs to the ://, so the name is
    // appended to the whole base.
    const auto query = uri.find('?');
    const auto slash = uri.rfind('/', query);
    const auto authority = uri.find("://") + 3;
    const std::string base = slash == std::string::npos || slash < authority ? uri.substr(0, query)
                                                                             : uri.substr(0, slash);
    return base + "/" + name + (query == std::string::npos ? "" : uri.substr(query));
}

void on_server(const std::string& uri, const std::string& sql) {
    auto server = Database::open(DatabaseLocation{uri, {}});
    // PostgreSQL refuses CREATE DATABASE and DROP DATABASE inside a transaction block, hence
    // with() and not transaction().
    if (!server) throw std::runtime_error(server.failure().detail);
    (*server)->with([&](const Connection& c) { c.execute(sql); });
}

/// Marks the running test skipped: its body does not run, though its fixture was built.
void mark_skipped() {
    // The macro expands to a return statement that a constructor cannot contain, so it needs a
    // void function around it.
    GTEST_SKIP() << kPostgresVariable << " is not set: no PostgreSQL server to test on";
}

}  // namespace

std::vector<Storage> every_storage() { return {Storage::sqlite, Storage::postgresql}; }

std::string storage_name(const ::testing::TestParamInfo<Storage>& info) {
    return info.param == Storage::sqlite ? "sqlite" : "postgresql";
}

TestDatabase::TestDatabase(Storage storage, const std::filesystem::path& folder)
    : storage_(storage) {
    const char* server = std::getenv(kPostgresVariable);
    if (storage == Storage::postgresql && server && *server) {
        std::string name = "meridel_test_";
        // Eight bytes become sixteen hex digits, high half first: 0x3f adds 3f. The name then
        // holds only lower-case letters, digits and underscores and needs no quoting in SQL.
        for (const auto byte : random_bytes(8)) {
            name += "0123456789abcdef"[byte >> 4];
            name += "0123456789abcdef"[byte & 15];
        }
        on_server(server, "CREATE DATABASE " + name);
        made_ = name;
        location_ = DatabaseLocation{with_database(server, name), {}};
        return;
    }
    std::filesystem::create_directories(folder);
    location_ = DatabaseLocation{(folder / "platform.sqlite3").string(), {}};
    if (storage == Storage::postgresql) mark_skipped();
}

TestDatabase::~TestDatabase() {
    if (made_.empty()) return;
    try {
        // FORCE ends sessions that are still connected, which would otherwise block the drop.
        on_server(std::getenv(kPostgresVariable),
                  "DROP DATABASE IF EXISTS " + made_ + " WITH (FORCE)");
    } catch (const std::exception&) {
        // A database left behind goes with the test server's folder.
    }
}

std::unique_ptr<Database> open_migrated(const DatabaseLocation& location) {
    auto db = Database::open(location);
    if (!db) throw std::runtime_error(db.failure().detail);
    auto migrated = migrate(**db);
    if (!migrated) throw std::runtime_error(migrated.failure().detail);
    return std::move(db).value();
}

}  // namespace meridel::platform::testing
