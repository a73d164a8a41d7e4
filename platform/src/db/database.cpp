#include "db/database.hpp"

namespace meridel::platform {
namespace {

[[noreturn]] void raise(sqlite3* db, std::string_view what) {
    throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) !=
        SQLITE_OK) {
        raise(db, "prepare");
    }
    statement_.reset(raw);
}

Statement& Statement::bind(int index, std::string_view text) {
    if (sqlite3_bind_text(statement_.get(), index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        raise(db_, "bind");
    }
    return *this;
}

Statement& Statement::bind(int index, std::int64_t number) {
    if (sqlite3_bind_int64(statement_.get(), index, number) != SQLITE_OK) raise(db_, "bind");
    return *this;
}

Statement& Statement::bind_null(int index) {
    if (sqlite3_bind_null(statement_.get(), index) != SQLITE_OK) raise(db_, "bind");
    return *this;
}

bool Statement::step() {
    const int status = sqlite3_step(statement_.get());
    if (status == SQLITE_ROW) return true;
    if (status == SQLITE_DONE) return false;
    raise(db_, "step");
}

void Statement::run() {
    while (step()) {
    }
}

int Statement::column_index(std::string_view name) const {
    const int count = sqlite3_column_count(statement_.get());
    for (int i = 0; i < count; ++i) {
        const char* column = sqlite3_column_name(statement_.get(), i);
        if (column && name == column) return i;
    }
    throw DatabaseError("no column " + std::string(name) + " in the statement");
}

std::string Statement::text(std::string_view column) const { return text(column_index(column)); }

std::optional<std::string> Statement::optional_text(std::string_view column) const {
    return optional_text(column_index(column));
}

std::int64_t Statement::integer(std::string_view column) const {
    return integer(column_index(column));
}

std::optional<std::int64_t> Statement::optional_integer(std::string_view column) const {
    const int index = column_index(column);
    if (sqlite3_column_type(statement_.get(), index) == SQLITE_NULL) return std::nullopt;
    return integer(index);
}

std::string Statement::text(int column) const { return optional_text(column).value_or(""); }

std::optional<std::string> Statement::optional_text(int column) const {
    const auto* value = sqlite3_column_text(statement_.get(), column);
    if (!value) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(value),
                       static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column)));
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

void Connection::execute(std::string_view script) const {
    const std::string text(script);
    char* message = nullptr;
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string error = message ? message : "unknown error";
        sqlite3_free(message);
        throw DatabaseError("execute: " + error);
    }
}

namespace {

/// What the WAL file is cut back to when SQLite is done with it; left alone it stays at the
/// largest it ever grew.
constexpr std::int64_t kWalKeptBytes = 4 * 1024 * 1024;
/// Pages (4 KiB) the WAL may hold before they are folded into the database file.
constexpr int kWalPagesBeforeCheckpoint = 1000;

/// Runs after each commit in place of SQLite's own checkpoint, which would fold the WAL back but
/// leave its file as large as it was: this one also truncates it. The platform holds its one
/// connection under a lock, so no reader keeps the checkpoint from finishing.
int fold_wal(void*, sqlite3* db, const char* name, int pages) {
    if (pages >= kWalPagesBeforeCheckpoint) {
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
    return SQLITE_OK;
}

}  // namespace

Result<std::unique_ptr<Database>> Database::open(const std::string& path) {
    sqlite3* raw = nullptr;
    const int status = sqlite3_open_v2(
        path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
        nullptr);
    if (status != SQLITE_OK) {
        const std::string error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(status);
        sqlite3_close(raw);
        return fail("database_unavailable", "cannot open " + path + ": " + error);
    }
    std::unique_ptr<Database> db(new Database(raw));
    try {
        Connection(raw).execute(
            "PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; PRAGMA busy_timeout = 5000;"
            "PRAGMA journal_size_limit = " +
            std::to_string(kWalKeptBytes) + ";");
        sqlite3_wal_hook(raw, fold_wal, nullptr);
    } catch (const DatabaseError& error) {
        return fail("database_unavailable", error.what());
    }
    return db;
}

Database::~Database() { sqlite3_close(db_); }

}  // namespace meridel::platform
