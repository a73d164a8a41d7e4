/*
 * Checks two rewrites that let SQL written for SQLite run on PostgreSQL: number_parameters turns ?
 * placeholders into $N, and postgres_schema translates CREATE and ALTER statements. Both tests
 * compare whole strings, so spacing and dropped comments count too.
 */
#include "db/sql_text.hpp"

#include <gtest/gtest.h>

#include "db/postgres_dialect.hpp"

namespace meridel::platform {
namespace {

TEST(SqlText, ParametersAreNumberedOutsideLiteralsNamesAndComments) {
    const struct {
        const char* sql;
        const char* numbered;
        // The highest number used, not how many placeholders there are: ?2, ?1, ?2 gives 2, and ?3
        // followed by a bare ? gives 4.
        int parameters;
    } cases[] = {
        {"SELECT 1", "SELECT 1", 0},
        {"WHERE a = ? AND b = ?", "WHERE a = $1 AND b = $2", 2},
        {"WHERE a = ?2 OR b = ?1 OR c = ?2", "WHERE a = $2 OR b = $1 OR c = $2", 2},
        // As SQLite counts: a bare ? after ?N is N + 1.
        {"VALUES (?3, ?)", "VALUES ($3, $4)", 4},
        {"WHERE a = '?' AND b = ?", "WHERE a = '?' AND b = $1", 1},
        {"WHERE a = 'it''s ?' AND b = ?", "WHERE a = 'it''s ?' AND b = $1", 1},
        {"SELECT \"odd?name\" FROM t WHERE a = ?", "SELECT \"odd?name\" FROM t WHERE a = $1", 1},
        {"SELECT ? -- why?\n, ?", "SELECT $1 -- why?\n, $2", 2},
        {"SELECT /* ? */ ?", "SELECT /* ? */ $1", 1},
    };
    for (const auto& c : cases) {
        const auto numbered = number_parameters(c.sql);
        EXPECT_EQ(numbered.text, c.numbered) << c.sql;
        EXPECT_EQ(numbered.parameters, c.parameters) << c.sql;
    }
}

TEST(SqlText, SchemaTextIsTranslatedForPostgreSqlOutsideLiteralsAndComments) {
    const auto translated = postgres_schema(
        "-- the card's last digits\n"
        "CREATE TABLE cards (id TEXT PRIMARY KEY, last4 TEXT CHECK (last4 GLOB "
        "'[0-9][0-9][0-9][0-9]'), n INTEGER NOT NULL DEFAULT 0, note TEXT "
        "DEFAULT 'INTEGER');\n"
        "ALTER TABLE cards ADD COLUMN seen INTEGER;");
    // The comment goes but its newline stays, and its lone apostrophe must not open a literal.
    // GLOB matches a whole value while ~ matches anywhere in it, hence the added ^ and $.
    EXPECT_EQ(translated,
              "\nCREATE TABLE cards (rowid BIGINT GENERATED ALWAYS "
              "AS IDENTITY, id TEXT PRIMARY "
              "KEY, last4 TEXT CHECK (last4 ~ "
              "'^[0-9][0-9][0-9][0-9]$'), n BIGINT NOT NULL "
              "DEFAULT 0, note TEXT DEFAULT 'INTEGER');\n"
              "ALTER TABLE cards ADD COLUMN seen BIGINT;");
}

}  // namespace
}  // namespace meridel::platform
