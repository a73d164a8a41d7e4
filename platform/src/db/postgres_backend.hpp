#pragma once

#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "core/result.hpp"
#include "db/backend.hpp"
#include "db/sql_text.hpp"

namespace meridel::platform {

/// A PostgreSQL server reached through libpq. Transactions are SERIALIZABLE: a transaction that
/// would see or leave what no order of them one after another could is refused with a conflict,
/// which Database::transaction answers by running it again.
class PostgresBackend : public Backend {
  public:
    /// Checks `uri` (a libpq connection URI without a password; `password` read from a file, or
    /// libpq's own PGPASSFILE or ~/.pgpass when empty) and connects once, failing with a line
    /// that names the server and database, never the password.
    static Result<std::unique_ptr<PostgresBackend>> make(const std::string& uri,
                                                         std::optional<std::string> password);

    [[nodiscard]] std::unique_ptr<ConnectionBackend> connect() override;

    /// The statement with its parameters numbered, worked out once per statement text.
    [[nodiscard]] std::shared_ptr<const NumberedSql> numbered(std::string_view sql);

  private:
    PostgresBackend(std::string uri, std::optional<std::string> password)
        : uri_(std::move(uri)), password_(std::move(password)) {}

    std::string uri_;
    std::optional<std::string> password_;
    std::shared_mutex numbered_mutex_;
    std::unordered_map<std::string, std::shared_ptr<const NumberedSql>> numbered_;
};

}  // namespace meridel::platform
