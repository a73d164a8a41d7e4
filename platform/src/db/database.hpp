#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.hpp"
#include "db/backend.hpp"
#include "db/pool.hpp"

namespace meridel::platform {

/// One prepared statement; values are only ever bound, never spliced into the SQL text. Its SQL
/// writes parameters as `?` or `?N` on either backend.
class Statement {
  public:
    explicit Statement(std::unique_ptr<StatementBackend> backend) : backend_(std::move(backend)) {}

    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, std::int64_t number);
    Statement& bind(int index, bool flag) { return bind(index, std::int64_t{flag ? 1 : 0}); }
    Statement& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
    Statement& bind_null(int index);

    /// True while there is a row to read.
    bool step() { return backend_->step(); }
    /// Runs a statement that returns no rows.
    void run();

    /// A column of the current row by its name in the SELECT list (stores read rows this way,
    /// so a reordered SELECT cannot shift a value into the wrong field).
    [[nodiscard]] std::string text(std::string_view column) const;
    [[nodiscard]] std::optional<std::string> optional_text(std::string_view column) const;
    [[nodiscard]] std::int64_t integer(std::string_view column) const;
    /// NULL as nothing, where a plain integer would read it as 0.
    [[nodiscard]] std::optional<std::int64_t> optional_integer(std::string_view column) const;

    /// By position: for single-value queries such as COUNT(*).
    [[nodiscard]] std::string text(int column) const;
    [[nodiscard]] std::optional<std::string> optional_text(int column) const;
    [[nodiscard]] std::int64_t integer(int column) const;

  private:
    [[nodiscard]] int column_index(std::string_view name) const;

    std::unique_ptr<StatementBackend> backend_;
};

/// The exclusive use of one connection for one unit of work.
class Connection {
  public:
    explicit Connection(ConnectionBackend& backend) : backend_(&backend) {}
    [[nodiscard]] Statement prepare(std::string_view sql) const {
        return Statement(backend_->prepare(sql));
    }
    void execute(std::string_view script) const { backend_->execute(script); }
    [[nodiscard]] std::int64_t changes() const { return backend_->changes(); }
    [[nodiscard]] ConnectionBackend& backend() const { return *backend_; }

  private:
    ConnectionBackend* backend_;
};

/// Where the platform keeps its tables: an SQLite file, or a PostgreSQL server.
struct DatabaseLocation {
    /// A file path, or a PostgreSQL URI (postgresql://… or postgres://…) without a password.
    std::string address;
    /// The PostgreSQL password, read from a file; libpq's own PGPASSFILE or ~/.pgpass otherwise.
    std::optional<std::string> password;

    [[nodiscard]] bool is_postgresql() const;
};

/// The platform's database behind a pool of connections: each unit of work has a connection of
/// its own while it runs.
class Database {
  public:
    static Result<std::unique_ptr<Database>> open(const DatabaseLocation& location);
    static Result<std::unique_ptr<Database>> open(const std::string& path) {
        return open(DatabaseLocation{path, std::nullopt});
    }

    /// Runs `work` with a connection that nothing else uses meanwhile; each statement commits
    /// on its own.
    template <typename Work>
    auto with(Work&& work) {
        auto lease = pool_.lease();
        return work(Connection(*lease));
    }

    /// Runs `work` inside one transaction: committed when it returns, rolled back when it throws
    /// or when it returns a failed Result. A transaction that loses a race with another one is
    /// rolled back and run again from the start, a few times at most, so `work` must do nothing
    /// outside the database that it cannot do twice.
    template <typename Work>
    auto transaction(Work&& work) {
        for (int attempt = 1;; ++attempt) {
            auto lease = pool_.lease();
            Connection connection(*lease);
            try {
                lease->begin();
                auto outcome = work(connection);
                bool keep = true;
                if constexpr (requires { outcome.ok(); }) keep = outcome.ok();
                if (keep) {
                    lease->commit();
                } else {
                    lease->rollback();
                }
                return outcome;
            } catch (const TransactionConflict&) {
                lease->rollback();
                if (attempt == kTransactionAttempts) throw;
            } catch (...) {
                lease->rollback();
                throw;
            }
            pause_before_retry(attempt);
        }
    }

    /// Runs `work` only if this process takes the database-wide lock `name`, held until `work`
    /// returns, so that work which must happen once runs on one node at a time. Answers whether
    /// `work` ran. `work` uses the database through its own units of work.
    template <typename Work>
    bool with_work_lock(std::string_view name, Work&& work) {
        auto lease = pool_.lease();
        const std::int64_t key = lock_key(name);
        if (!lease->try_work_lock(key)) return false;
        try {
            work();
        } catch (...) {
            lease->release_work_lock(key);
            throw;
        }
        lease->release_work_lock(key);
        return true;
    }

    [[nodiscard]] std::size_t pool_size() const { return pool_.size(); }

  private:
    static constexpr int kTransactionAttempts = 8;

    explicit Database(std::unique_ptr<Backend> backend, std::size_t pool_size)
        : pool_(std::move(backend), pool_size) {}
    static void pause_before_retry(int attempt);
    static std::int64_t lock_key(std::string_view name);

    Pool pool_;
};

}  // namespace meridel::platform
