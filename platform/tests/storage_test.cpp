/*
 * Tests what the platform keeps on disk and how it reads it back: the data folder, schema
 * migrations, SQLite's write-ahead log, idle tokens, the query helpers, and also the password
 * rules. The migration tests run once for each backend through TestDatabase, while the log, token
 * and query tests open a SQLite file directly. In all of these the temporary folder is declared
 * before the database, so the database closes before its folder is deleted.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <latch>
#include <thread>

#include "app/data_folder.hpp"
#include "db/migrations.hpp"
#include "db/query.hpp"
#include "identity/password_policy.hpp"
#include "support/test_platform.hpp"
#include "tokens/idle_tokens.hpp"

namespace meridel::platform {
namespace {

using identity::failed_password_rules;

// Runs prepare_data_folder twice on one path: the first run makes the folder, and the second must
// leave the bytes of the envelope key and the certificate as they were.
TEST(DataFolder, IsOwnerOnlyAndKeptAcrossInits) {
    testing::TemporaryFolder temp;
    auto first = prepare_data_folder(temp.path() / "data");
    ASSERT_TRUE(first) << first.failure().detail;
    const auto key = read_file(first->envelope_key());
    const auto cert = read_file(first->tls_certificate());
    for (const auto& path : {first->root, first->root / "tls", first->root / "keys"}) {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        // The mask drops the file type and keeps the permission bits: a folder must be exactly
        // 0700.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << path;
    }
    for (const auto& path : {first->tls_certificate(), first->tls_key(), first->envelope_key(),
                             first->envelope_jwk(), first->database()}) {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
        // Files only need to be closed to group and others, so 0600 and 0400 would both pass.
        EXPECT_EQ(info.st_mode & 0077, 0u) << path;
    }
    auto second = prepare_data_folder(temp.path() / "data");
    ASSERT_TRUE(second);
    EXPECT_EQ(*read_file(second->envelope_key()), *key);
    EXPECT_EQ(*read_file(second->tls_certificate()), *cert);
}

class Migrations : public testing::OnEachStorage {};

/// Whether `table` exists: reading a missing one fails.
bool has_table(Database& db, const std::string& table) {
    // COUNT(*) gives one row even for an empty table, so step() is true whenever the table exists.
    // A table name cannot be bound as a parameter; it is joined into the text and must come from
    // the test itself.
    try {
        return db.with(
            [&](const Connection& c) { return c.prepare("SELECT COUNT(*) FROM " + table).step(); });
    } catch (const DatabaseError&) {
        return false;
    }
}

// The second migrate call has nothing left to apply and still reports the newest version. Version
// 999 then stands for a database that a later program has migrated, which must be refused rather
// than used.
TEST_P(Migrations, BuildTheSchemaFromEmptyOnceAndRefuseANewerDatabase) {
    testing::TemporaryFolder temp;
    const testing::TestDatabase database(GetParam(), temp.path());
    auto db = Database::open(database.location());
    ASSERT_TRUE(db) << db.failure().detail;
    // Taken from the last embedded step, which relies on the steps being listed in ascending
    // order.
    const int newest = embedded_migrations().back().version;
    EXPECT_EQ(*migrate(**db), newest);
    EXPECT_EQ(*migrate(**db), newest);
    for (const char* table :
         {"tenants", "parties", "signup_requests", "sessions", "operators", "admin_tokens",
          "outbox", "products", "guess_counts", "oidc_pending_requests", "checkout_keys"}) {
        EXPECT_TRUE(has_table(**db, table)) << table;
    }

    (*db)->with([&](const Connection& c) { c.backend().set_schema_version(999); });
    EXPECT_EQ(migrate(**db).failure().word, "database_too_new");
}

// Each step stands or falls as a whole: table a, made by step 1, outlives the failure of step 2,
// while b is gone although the statement that creates it is valid.
TEST_P(Migrations, AFailingStepLeavesTheSchemaAsItWas) {
    testing::TemporaryFolder temp;
    const testing::TestDatabase database(GetParam(), temp.path());
    auto db = Database::open(database.location());
    ASSERT_TRUE(db) << db.failure().detail;
    const Migration steps[] = {{1, "good", "CREATE TABLE a (x INTEGER);"},
                               {2, "bad", "CREATE TABLE b (x INTEGER); THIS IS NOT SQL;"}};
    EXPECT_EQ(migrate(**db, steps).failure().word, "migration_failed");
    EXPECT_TRUE(has_table(**db, "a"));
    EXPECT_FALSE(has_table(**db, "b")) << "the failed step's first statement was kept";
    // Given step 1 alone, migrate succeeds and reports 1, so the failed run did not record version
    // 2.
    EXPECT_EQ(*migrate(**db, std::span(steps, 1)), 1);
}

// Nodes that start together on one new database each apply every step once.
TEST_P(Migrations, NodesStartingTogetherApplyEachStepOnce) {
    testing::TemporaryFolder temp;
    const testing::TestDatabase database(GetParam(), temp.path());
    std::vector<std::unique_ptr<Database>> nodes;
    // Each node opens the same location through a Database of its own, so the nodes share nothing
    // but the stored data.
    for (int i = 0; i < 3; ++i) {
        auto db = Database::open(database.location());
        ASSERT_TRUE(db) << db.failure().detail;
        nodes.push_back(std::move(db).value());
    }
    // Holds every thread until all three have arrived, so that the migrations overlap instead of
    // running one after another.
    std::latch start(static_cast<std::ptrdiff_t>(nodes.size()));
    std::vector<std::thread> starts;
    // Sized before the threads start, and each thread writes only its own slot, so no lock is
    // needed. A slot still at not_run would fail the checks below.
    std::vector<Result<int>> reached(nodes.size(), fail("not_run", ""));
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // The index is captured by value because the loop goes on changing it while earlier
        // threads run.
        starts.emplace_back([&, i] {
            start.arrive_and_wait();
            reached[i] = migrate(*nodes[i]);
        });
    }
    for (auto& thread : starts) thread.join();
    for (const auto& result : reached) {
        ASSERT_TRUE(result) << result.failure().detail;
        EXPECT_EQ(*result, embedded_migrations().back().version);
    }
}

INSTANTIATE_TEST_SUITE_P(Storage, Migrations, ::testing::ValuesIn(testing::every_storage()),
                         testing::storage_name);

// A burst of writes grows the WAL file; left alone it would stay at that size for good.
TEST(Database, TheWriteAheadLogIsCutBackAfterABurstOfWrites) {
    testing::TemporaryFolder temp;
    const auto path = temp.path() / "db.sqlite3";
    {
        // The enclosing block closes this database, so the rows counted at the end are read
        // through a new one.
        auto db = Database::open(path.string());
        ASSERT_TRUE(db);
        (*db)->with([](const Connection& c) { c.execute("CREATE TABLE filler (bytes BLOB)"); });
        (*db)->transaction([](const Connection& c) {
            // 64 blobs of 262144 bytes make 16 MiB in one transaction, four times what the log
            // file may still hold afterwards.
            for (int i = 0; i < 64; ++i) {
                c.prepare("INSERT INTO filler VALUES (zeroblob(262144))").run();
            }
            return 0;
        });
        // Measured while the database is open, because SQLite deletes the log itself when the last
        // connection closes.
        EXPECT_LE(std::filesystem::file_size(path.string() + "-wal"), 4u * 1024 * 1024);
    }
    auto reopened = Database::open(path.string());
    ASSERT_TRUE(reopened);
    EXPECT_EQ((*reopened)->with([](const Connection& c) {
        auto rows = c.prepare("SELECT COUNT(*) FROM filler");
        rows.step();
        return rows.integer(0);
    }),
              64);
}

// A use that is due to be written comes while another connection of the pool writes. The use's
// read must end before its write: a read left open holds a snapshot that SQLite will not turn into
// a write once another connection has committed, and the use fails as "database is locked".
TEST(IdleTokens, UsesAreHonouredWhileAnotherConnectionWrites) {
    testing::TemporaryFolder temp;
    auto db = Database::open((temp.path() / "db.sqlite3").string());
    ASSERT_TRUE(db);
    (*db)->with([](const Connection& c) {
        c.execute(
            "CREATE TABLE tokens (token_hash TEXT PRIMARY KEY, owner TEXT, created_at INTEGER, "
            "last_used_at INTEGER)");
        c.execute("CREATE TABLE filler (n INTEGER)");
    });
    ManualClock clock(1'000'000);
    const IdleTokens tokens(**db, clock, {"tokens", "owner", 24 * 3600});
    const auto token = (*db)->with([&](const Connection& c) { return tokens.issue(c, "ada"); });
    std::atomic<bool> done = false;
    // Each insert commits on its own, so commits keep landing while the main thread uses the
    // token.
    std::thread writer([&] {
        while (!done) {
            (*db)->with(
                [](const Connection& c) { c.prepare("INSERT INTO filler VALUES (1)").run(); });
        }
    });
    // Many uses are needed because the clash depends on timing: a commit has to fall between the
    // read and the write of one use.
    constexpr int kUses = 1000;
    int honoured = 0;
    for (int use = 0; use < kUses; ++use) {
        clock.advance(IdleTokens::kTouchInterval);  // each use is due to be written
        try {
            honoured += tokens.owner_of(token) == "ada";
        } catch (const std::exception& error) {
            // Leaves the loop instead of the test: returning here would destroy a thread that is
            // still joinable, which ends the whole program.
            ADD_FAILURE() << "use " << use << ": " << error.what();
            break;
        }
    }
    // Must be set before the join, or the writer would never leave its loop.
    done = true;
    writer.join();
    EXPECT_EQ(honoured, kUses);
}

TEST(Query, BindsEachValueByItsTypeAndReadsRowsBack) {
    testing::TemporaryFolder temp;
    auto db = Database::open((temp.path() / "db.sqlite3").string());
    ASSERT_TRUE(db);
    (*db)->with([](const Connection& c) {
        // A literal must stay text and an int a number: neither may turn into a flag.
        const auto bound = first_row(
            c,
            "SELECT quote(?) || ' ' || quote(?) || ' ' || quote(?) || ' ' || quote(?) || ' ' "
            "|| quote(?) || ' ' || quote(?) || ' ' || quote(?) || ' ' || quote(?) AS bound",
            text_column("bound"), std::string("Ada"), "literal", 7, std::int64_t{1} << 40, true,
            std::optional<std::int64_t>{}, null_if_empty(""), null_if_empty("x"));
        // SQLite's quote() puts text in quotes, leaves numbers bare and writes NULL for no value,
        // so the result shows the type each value arrived with. 1 << 40 comes back whole as
        // 1099511627776, and null_if_empty turns an empty string into NULL but keeps x.
        EXPECT_EQ(bound, "'Ada' 'literal' 7 1099511627776 1 NULL NULL 'x'");

        c.execute("CREATE TABLE t (k TEXT PRIMARY KEY, n INTEGER)");
        const char* insert = "INSERT INTO t (k, n) VALUES (?, ?) ON CONFLICT (k) DO NOTHING";
        // run returns the number of rows changed: 1 for each new key, then 0 when the second a
        // meets the conflict clause and its 5 is dropped.
        EXPECT_EQ(run(c, insert, "b", std::optional<std::int64_t>{0}), 1);
        EXPECT_EQ(run(c, insert, "a", std::optional<std::int64_t>{}), 1);
        EXPECT_EQ(run(c, insert, "a", 5), 0);

        // NULL and 0 stay apart.
        const auto read = [](const Statement& row) {
            return std::pair(row.text("k"), row.optional_integer("n"));
        };
        using Row = std::pair<std::string, std::optional<std::int64_t>>;
        // ORDER BY fixes the order of the result, as b was inserted before a.
        EXPECT_EQ(all_rows(c, "SELECT k, n FROM t ORDER BY k", read),
                  (std::vector<Row>{{"a", std::nullopt}, {"b", 0}}));
        EXPECT_EQ(first_row(c, "SELECT k, n FROM t WHERE k = ?", read, "b"), Row("b", 0));
        // No matching row gives an empty optional, not an error.
        EXPECT_EQ(first_row(c, "SELECT k, n FROM t WHERE k = ?", read, "z"), std::nullopt);
    });
}

TEST(PasswordPolicy, FailsExactlyTheRulesThePortalShows) {
    using Rules = std::vector<std::string>;
    struct Case {
        const char* password;
        Rules failed;
    };
    // The first password passes, and the later ones mostly break a single rule. The long one has
    // 31 characters and fails len; the empty one fails all seven rules, charset and notIdentity
    // included.
    const Case cases[] = {
        {"Qz7!mnbvc", {}},
        {"", {"len", "upper", "lower", "digit", "special", "charset", "notIdentity"}},
        {"Qz7!mnb vc", {"charset"}},
        {"Qz7!mnbvcxQz7!mnbvcxQz7!mnbvcx1", {"len"}},
        {"qz7!mnbvc", {"upper"}},
        {"QZ7!MNBVC", {"lower"}},
        {"Qzx!mnbvc", {"digit"}},
        {"Qz7kmnbvc", {"special"}},
        {"Qz7!janeX", {"notIdentity"}},
        {"Qz7!ACMEx", {"notIdentity"}},
        {"Qz7!mnbvé", {"charset"}},
    };
    for (const auto& c : cases) {
        // The failures are compared as a list, so their order counts too. jane comes from the
        // address and acme from the domain, and ACMEx fails as well, so case does not matter
        // there.
        EXPECT_EQ(failed_password_rules(c.password, "jane@acme.example", "acme.example"), c.failed)
            << c.password;
    }
    // Identity parts shorter than three characters do not count.
    EXPECT_EQ(failed_password_rules("Qz7!jomnb", "jo@ab.example", "ab.example"), Rules{});
}

}  // namespace
}  // namespace meridel::platform
