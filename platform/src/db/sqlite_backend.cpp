#include "db/sqlite_backend.hpp"

#include <sqlite3.h>

namespace meridel::platform {
namespace {

[[noreturn]] void raise(sqlite3* db, std::string_view what) {
    throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(db));
}

/// What the WAL file is cut back to when SQLite is done with it; left alone it stays at the
/// largest it ever grew.
constexpr std::int64_t kWalKeptBytes = 4 * 1024 * 1024;
/// Pages (4 KiB) the WAL may hold before they are folded into the database file.
constexpr int kWalPagesBeforeCheckpoint = 1000;
/// How long a writer waits for another connection's write to finish. Writes are short; this only
/// has to outlast a queue of them on a busy machine.
constexpr int kBusyTimeoutMs = 30'000;

/// Runs after each commit in place of SQLite's own checkpoint, which would fold the WAL back but
/// leave its file as large as it was: this one also truncates it. It does not wait: while another
/// connection of the pool reads, the WAL stays as it is until a later commit finds it free.
int fold_wal(void*, sqlite3* db, const char* name, int pages) {
    if (pages >= kWalPagesBeforeCheckpoint) {
        sqlite3_busy_timeout(db, 0);
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
    }
    return SQLITE_OK;
}

class SqliteStatement : public StatementBackend {
  public:
    SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_,
                               nullptr) != SQLITE_OK) {
            raise(db, "prepare");
        }
    }
    ~SqliteStatement() override { sqlite3_finalize(statement_); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void bind_text(int index, std::string_view text) override {
        if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK) {
            raise(db_, "bind");
        }
    }
    void bind_integer(int index, std::int64_t number) override {
        if (sqlite3_bind_int64(statement_, index, number) != SQLITE_OK) raise(db_, "bind");
    }
    void bind_null(int index) override {
        if (sqlite3_bind_null(statement_, index) != SQLITE_OK) raise(db_, "bind");
    }
    bool step() override {
        const int status = sqlite3_step(statement_);
        if (status == SQLITE_ROW) return true;
        if (status == SQLITE_DONE) return false;
        raise(db_, "step");
    }
    [[nodiscard]] int column_count() const override { return sqlite3_column_count(statement_); }
    [[nodiscard]] std::string_view column_name(int column) const override {
        const char* name = sqlite3_column_name(statement_, column);
        return name ? name : "";
    }
    [[nodiscard]] bool is_null(int column) const override {
        return sqlite3_column_type(statement_, column) == SQLITE_NULL;
    }
    [[nodiscard]] std::string text(int column) const override {
        const auto* value = sqlite3_column_text(statement_, column);
        if (!value) return "";
        return std::string(reinterpret_cast<const char*>(value),
                           static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
    }
    [[nodiscard]] std::int64_t integer(int column) const override {
        return sqlite3_column_int64(statement_, column);
    }

  private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

class SqliteConnection : public ConnectionBackend {
  public:
    explicit SqliteConnection(sqlite3* db) : db_(db) {}
    ~SqliteConnection() override { sqlite3_close(db_); }
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    [[nodiscard]] std::unique_ptr<StatementBackend> prepare(std::string_view sql) override {
        return std::make_unique<SqliteStatement>(db_, sql);
    }
    void execute(std::string_view script) override {
        const std::string text(script);
        char* message = nullptr;
        if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string error = message ? message : "unknown error";
            sqlite3_free(message);
            throw DatabaseError("execute: " + error);
        }
    }
    [[nodiscard]] std::int64_t changes() const override { return sqlite3_changes64(db_); }

    void begin() override { execute("BEGIN IMMEDIATE"); }
    void commit() override { execute("COMMIT"); }
    void rollback() noexcept override {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // One file has one platform process: there is no other node to keep out.
    bool try_work_lock(std::int64_t) override { return true; }
    void release_work_lock(std::int64_t) noexcept override {}
    bool reconnect_if_lost() override { return true; }

    // Each migration's BEGIN IMMEDIATE keeps other connections of this file out.
    void lock_schema() override {}
    void unlock_schema() noexcept override {}
    [[nodiscard]] int schema_version() override {
        auto statement = prepare("PRAGMA user_version");
        statement->step();
        return static_cast<int>(statement->integer(0));
    }
    void set_schema_version(int version) override {
        // PRAGMA takes no bound values; the version is a number from this program.
        execute("PRAGMA user_version = " + std::to_string(version));
    }
    void apply_schema(std::string_view ddl) override { execute(ddl); }

  private:
    sqlite3* db_;
};

}  // namespace

std::unique_ptr<ConnectionBackend> SqliteBackend::connect() {
    sqlite3* raw = nullptr;
    const int status =
        sqlite3_open_v2(path_.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (status != SQLITE_OK) {
        const std::string error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(status);
        sqlite3_close(raw);
        throw DatabaseError("cannot open " + path_ + ": " + error);
    }
    auto connection = std::make_unique<SqliteConnection>(raw);
    connection->execute("PRAGMA busy_timeout = " + std::to_string(kBusyTimeoutMs) +
                        "; PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL;"
                        "PRAGMA journal_size_limit = " +
                        std::to_string(kWalKeptBytes) + ";");
    sqlite3_wal_hook(raw, fold_wal, nullptr);
    return connection;
}

}  // namespace meridel::platform
