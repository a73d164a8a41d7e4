#pragma once

#include <string>
#include <string_view>

namespace meridel::platform {

/// A migration written for SQLite, as PostgreSQL must read it:
/// - `INTEGER PRIMARY KEY AUTOINCREMENT` becomes an identity column, numbered by the database;
/// - INTEGER is SQLite's 64-bit integer, so it becomes BIGINT (times, counts and money overflow
///   PostgreSQL's 32-bit INTEGER sooner or later);
/// - every table gets the `rowid` column SQLite gives each table unasked, an identity that counts
///   up with each insert, which stores use to keep rows in the order they were made;
/// - `x GLOB 'pattern'` becomes the equal regular expression match `x ~ '^…$'`.
std::string postgres_schema(std::string_view ddl);

}  // namespace meridel::platform
