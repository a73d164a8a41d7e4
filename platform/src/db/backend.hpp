#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace meridel::platform {

/// A storage failure that no caller can act on (disk full, corrupt file, a lost server); the HTTP
/// layer turns it into a 500 answer. Its text names tables and constraints, never bound values.
class DatabaseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// A transaction that lost a race with another one and may succeed when run again from the start
/// (PostgreSQL's serialization failure or deadlock); Database::transaction retries it.
class TransactionConflict : public DatabaseError {
  public:
    using DatabaseError::DatabaseError;
};

/// One prepared statement of one backend. Parameters count from 1, columns from 0.
class StatementBackend {
  public:
    virtual ~StatementBackend() = default;
    virtual void bind_text(int index, std::string_view text) = 0;
    virtual void bind_integer(int index, std::int64_t number) = 0;
    virtual void bind_null(int index) = 0;
    /// Runs the statement on the first call; true while there is a row to read.
    virtual bool step() = 0;
    [[nodiscard]] virtual int column_count() const = 0;
    [[nodiscard]] virtual std::string_view column_name(int column) const = 0;
    [[nodiscard]] virtual bool is_null(int column) const = 0;
    [[nodiscard]] virtual std::string text(int column) const = 0;
    [[nodiscard]] virtual std::int64_t integer(int column) const = 0;
};

/// One open connection of one backend.
class ConnectionBackend {
  public:
    virtual ~ConnectionBackend() = default;
    [[nodiscard]] virtual std::unique_ptr<StatementBackend> prepare(std::string_view sql) = 0;
    /// Runs statements that take no parameters, separated by semicolons.
    virtual void execute(std::string_view script) = 0;
    /// Rows changed by the last statement that changed rows.
    [[nodiscard]] virtual std::int64_t changes() const = 0;

    /// Starts a transaction that holds what it read and wrote until it ends.
    virtual void begin() = 0;
    virtual void commit() = 0;
    /// Never throws: it runs while another failure is on its way out.
    virtual void rollback() noexcept = 0;
    /// Takes the database-wide lock `key` for this connection, or answers false at once when
    /// another connection holds it. A lost connection loses its locks with it.
    virtual bool try_work_lock(std::int64_t key) = 0;
    virtual void release_work_lock(std::int64_t key) noexcept = 0;

    /// Makes the connection usable again after its server went away; false while it cannot.
    virtual bool reconnect_if_lost() = 0;

    /// Waits until no other connection migrates the schema, and keeps the others waiting until
    /// unlock_schema, so that nodes starting together apply each migration once.
    virtual void lock_schema() = 0;
    virtual void unlock_schema() noexcept = 0;
    /// The schema version the migrations reached, 0 for a new database.
    [[nodiscard]] virtual int schema_version() = 0;
    virtual void set_schema_version(int version) = 0;
    /// Runs a migration, its DDL written in SQLite's terms and translated where this backend
    /// needs another spelling.
    virtual void apply_schema(std::string_view ddl) = 0;
};

/// Opens connections to one database.
class Backend {
  public:
    virtual ~Backend() = default;
    [[nodiscard]] virtual std::unique_ptr<ConnectionBackend> connect() = 0;
};

}  // namespace meridel::platform
