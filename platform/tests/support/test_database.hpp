#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "db/database.hpp"

namespace meridel::platform::testing {

/// The storage backends every store and route test runs on.
enum class Storage { sqlite, postgresql };

/// Both backends, for INSTANTIATE_TEST_SUITE_P.
std::vector<Storage> every_storage();
/// "sqlite" or "postgresql", the suffix of each test's name.
std::string storage_name(const ::testing::TestParamInfo<Storage>& info);

/// A new, empty database of its own for one test: a file in `folder` on SQLite; on PostgreSQL a
/// database made on the server that MERIDEL_TEST_POSTGRES_URI names (its password from
/// PGPASSFILE) and dropped again at the end. Without that variable the PostgreSQL case marks the
/// test skipped and stands on SQLite, so that the fixture can still be built.
class TestDatabase {
  public:
    TestDatabase(Storage storage, const std::filesystem::path& folder);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    [[nodiscard]] const DatabaseLocation& location() const { return location_; }
    [[nodiscard]] Storage storage() const { return storage_; }

  private:
    Storage storage_;
    DatabaseLocation location_;
    std::string made_;
};

/// The database `location` names, opened and migrated; fails the test when it cannot be.
std::unique_ptr<Database> open_migrated(const DatabaseLocation& location);

/// A test on each backend; the fixture reads its backend with GetParam().
class OnEachStorage : public ::testing::TestWithParam<Storage> {};

}  // namespace meridel::platform::testing
