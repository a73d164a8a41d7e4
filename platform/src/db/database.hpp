#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/result.hpp"

namespace meridel::platform {

/// An SQLite failure that no caller can act on (disk full, corrupt file); the HTTP layer turns it
/// into a 500 answer.
class DatabaseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// One prepared statement; values are only ever bound, never spliced into the SQL text.
class Statement {
  public:
    Statement(sqlite3* db, std::string_view sql);

    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, std::int64_t number);
    Statement& bind(int index, bool flag) { return bind(index, std::int64_t{flag ? 1 : 0}); }
    Statement& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
    Statement& bind_null(int index);

    /// True while there is a row to read.
    bool step();
    /// Runs a statement that returns no rows.
    void run();

    /// A column of the current row by its name in the SELECT list (stores read rows this way,
    /// so a reordered SELECT cannot shift a value into the wrong field).
    [[nodiscard]] std::string text(std::string_view column) const;
    [[nodiscard]] std::optional<std::string> optional_text(std::string_view column) const;
    [[nodiscard]] std::int64_t integer(std::string_view column) const;
    /// NULL as nothing, where a plain integer would read it as 0.
    [[nodiscard]] std::optional<std::int64_t> optional_integer(std::string_view column) const;

    /// By position: for single-value queries such as COUNT(*) and PRAGMA.
    [[nodiscard]] std::string text(int column) const;
    [[nodiscard]] std::optional<std::string> optional_text(int column) const;
    [[nodiscard]] std::int64_t integer(int column) const;

  private:
    [[nodiscard]] int column_index(std::string_view name) const;

    struct Finalize {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

/// The exclusive use of the connection for one unit of work.
class Connection {
  public:
    explicit Connection(sqlite3* db) : db_(db) {}
    [[nodiscard]] Statement prepare(std::string_view sql) const { return Statement(db_, sql); }
    void execute(std::string_view script) const;
    [[nodiscard]] std::int64_t changes() const { return sqlite3_changes64(db_); }

  private:
    sqlite3* db_;
};

/// The platform's SQLite file. One connection, used by one request at a time.
class Database {
  public:
    static Result<std::unique_ptr<Database>> open(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs `work` with the connection; nothing else uses it meanwhile.
    template <typename Work>
    auto with(Work&& work) {
        std::lock_guard lock(mutex_);
        return work(Connection(db_));
    }

    /// Runs `work` inside one transaction: committed when it returns, rolled back when it throws
    /// or when it returns a failed Result.
    template <typename Work>
    auto transaction(Work&& work) {
        std::lock_guard lock(mutex_);
        Connection connection(db_);
        connection.execute("BEGIN IMMEDIATE");
        try {
            auto outcome = work(connection);
            if constexpr (requires { outcome.ok(); }) {
                connection.execute(outcome.ok() ? "COMMIT" : "ROLLBACK");
            } else {
                connection.execute("COMMIT");
            }
            return outcome;
        } catch (...) {
            connection.execute("ROLLBACK");
            throw;
        }
    }

  private:
    explicit Database(sqlite3* db) : db_(db) {}
    sqlite3* db_;
    std::mutex mutex_;
};

}  // namespace meridel::platform
