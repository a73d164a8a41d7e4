#include "db/postgres_backend.hpp"

#include <libpq-fe.h>

#include <charconv>
#include <mutex>
#include <vector>

#include "db/postgres_dialect.hpp"
#include "db/unavailable.hpp"

namespace meridel::platform {
namespace {

/// Statements of the bound parameters' types: whole numbers as bigint; text as "unknown", which
/// PostgreSQL reads as whatever type the statement needs there, as SQLite would.
constexpr Oid kBigint = 20;
constexpr Oid kUnknown = 0;

/// The key of the advisory lock that migrations hold.
constexpr std::int64_t kSchemaLockKey = 0x6d657269'64656c31;  // "meridel1"
/// Statement texts whose numbering is kept; far more than the stores write.
constexpr std::size_t kNumberedKept = 4096;

struct ClearResult {
    void operator()(PGresult* result) const { PQclear(result); }
};
using ResultHandle = std::unique_ptr<PGresult, ClearResult>;

struct Finish {
    void operator()(PGconn* connection) const { PQfinish(connection); }
};
using ConnectionHandle = std::unique_ptr<PGconn, Finish>;

/// libpq's message on one line.
std::string one_line(const char* message) {
    std::string line;
    for (const char* c = message ? message : ""; *c; ++c) {
        if (*c == '\n') {
            if (c[1]) line += "; ";
        } else if (*c != '\t') {
            line.push_back(*c);
        }
    }
    return line.empty() ? "unknown error" : line;
}

/// Raises the failure `result` reports, if any. Only the primary message is kept: PostgreSQL's
/// detail lines quote the values of the row that failed.
void check(PGconn* connection, PGresult* result, std::string_view what) {
    const auto status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const std::string message =
        std::string(what) + ": " + (primary ? primary : one_line(PQerrorMessage(connection)));
    const std::string_view code = state ? state : "";
    if (code == "40001" || code == "40P01") throw TransactionConflict(message);
    // A lost connection, or a server that is shutting down or still starting: it passes, and the
    // next unit of work connects again.
    if (PQstatus(connection) != CONNECTION_OK || code.starts_with("08") || code == "57P01" ||
        code == "57P02" || code == "57P03") {
        throw DatabaseUnavailable(message);
    }
    throw DatabaseError(message);
}

class PostgresConnection;

class PostgresStatement : public StatementBackend {
  public:
    PostgresStatement(PostgresConnection& connection, std::shared_ptr<const NumberedSql> sql)
        : connection_(connection),
          sql_(std::move(sql)),
          values_(static_cast<std::size_t>(sql_->parameters)),
          types_(values_.size(), kUnknown) {}

    void bind_text(int index, std::string_view text) override {
        slot(index) = std::string(text);
        types_[static_cast<std::size_t>(index - 1)] = kUnknown;
    }
    void bind_integer(int index, std::int64_t number) override {
        slot(index) = std::to_string(number);
        types_[static_cast<std::size_t>(index - 1)] = kBigint;
    }
    void bind_null(int index) override {
        slot(index).reset();
        types_[static_cast<std::size_t>(index - 1)] = kUnknown;
    }
    bool step() override;
    [[nodiscard]] int column_count() const override {
        return result_ ? PQnfields(result_.get()) : 0;
    }
    [[nodiscard]] std::string_view column_name(int column) const override {
        const char* name = result_ ? PQfname(result_.get(), column) : nullptr;
        return name ? name : "";
    }
    [[nodiscard]] bool is_null(int column) const override {
        return PQgetisnull(result_.get(), row_, column) != 0;
    }
    [[nodiscard]] std::string text(int column) const override {
        return std::string(PQgetvalue(result_.get(), row_, column),
                           static_cast<std::size_t>(PQgetlength(result_.get(), row_, column)));
    }
    [[nodiscard]] std::int64_t integer(int column) const override {
        const std::string_view value = PQgetvalue(result_.get(), row_, column);
        // A comparison selected as a value comes back as PostgreSQL's boolean.
        if (value == "t") return 1;
        if (value == "f") return 0;
        std::int64_t number = 0;
        std::from_chars(value.data(), value.data() + value.size(), number);
        return number;
    }

  private:
    std::optional<std::string>& slot(int index) {
        if (index < 1 || index > static_cast<int>(values_.size())) {
            throw DatabaseError("bind: the statement has no parameter " + std::to_string(index));
        }
        return values_[static_cast<std::size_t>(index - 1)];
    }

    PostgresConnection& connection_;
    std::shared_ptr<const NumberedSql> sql_;
    std::vector<std::optional<std::string>> values_;
    std::vector<Oid> types_;
    ResultHandle result_;
    int row_ = -1;
};

class PostgresConnection : public ConnectionBackend {
  public:
    PostgresConnection(PostgresBackend& backend, ConnectionHandle connection)
        : backend_(backend), connection_(std::move(connection)) {}

    [[nodiscard]] std::unique_ptr<StatementBackend> prepare(std::string_view sql) override {
        return std::make_unique<PostgresStatement>(*this, backend_.numbered(sql));
    }
    void execute(std::string_view script) override { command(std::string(script)); }
    [[nodiscard]] std::int64_t changes() const override { return changes_; }

    void begin() override { command("BEGIN ISOLATION LEVEL SERIALIZABLE"); }
    void commit() override {
        // PostgreSQL answers COMMIT of a transaction that an error already ended with ROLLBACK,
        // not with an error: nothing of it was kept.
        if (command("COMMIT") == "ROLLBACK") {
            throw DatabaseError("commit: the transaction had failed and was rolled back");
        }
    }
    void rollback() noexcept override { ResultHandle(PQexec(connection_.get(), "ROLLBACK")); }

    bool try_work_lock(std::int64_t key) override {
        return flag("SELECT pg_try_advisory_lock(?)", key);
    }
    void release_work_lock(std::int64_t key) noexcept override {
        try {
            flag("SELECT pg_advisory_unlock(?)", key);
        } catch (const DatabaseError&) {
            // A connection that fails here has lost its session, and its locks with it.
        }
    }
    bool reconnect_if_lost() override {
        if (PQstatus(connection_.get()) == CONNECTION_OK) return true;
        PQreset(connection_.get());
        return PQstatus(connection_.get()) == CONNECTION_OK;
    }

    void lock_schema() override {
        auto statement = prepare("SELECT pg_advisory_lock(?)");
        statement->bind_integer(1, kSchemaLockKey);
        statement->step();
    }
    void unlock_schema() noexcept override { release_work_lock(kSchemaLockKey); }
    [[nodiscard]] int schema_version() override {
        command("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
        auto statement = prepare("SELECT MAX(version) FROM schema_version");
        statement->step();
        return static_cast<int>(statement->integer(0));
    }
    void set_schema_version(int version) override {
        command("DELETE FROM schema_version");
        command("INSERT INTO schema_version (version) VALUES (" + std::to_string(version) + ")");
    }
    void apply_schema(std::string_view ddl) override { command(postgres_schema(ddl)); }

    /// Runs `sql` with `values` bound; the caller checks the answer.
    ResultHandle run(const NumberedSql& sql, const std::vector<std::optional<std::string>>& values,
                     const std::vector<Oid>& types) {
        std::vector<const char*> pointers;
        pointers.reserve(values.size());
        for (const auto& value : values) pointers.push_back(value ? value->c_str() : nullptr);
        ResultHandle result(PQexecParams(connection_.get(), sql.text.c_str(), sql.parameters,
                                         types.data(), pointers.data(), nullptr, nullptr, 0));
        check(connection_.get(), result.get(), "statement");
        const std::string_view changed = PQcmdTuples(result.get());
        if (!changed.empty()) {
            std::from_chars(changed.data(), changed.data() + changed.size(), changes_);
        }
        return result;
    }

  private:
    /// Runs statements without parameters; answers the last one's command tag.
    std::string command(const std::string& sql) {
        ResultHandle result(PQexec(connection_.get(), sql.c_str()));
        check(connection_.get(), result.get(), "execute");
        return PQcmdStatus(result.get());
    }

    bool flag(const char* sql, std::int64_t key) {
        auto statement = prepare(sql);
        statement->bind_integer(1, key);
        return statement->step() && statement->integer(0) == 1;
    }

    PostgresBackend& backend_;
    ConnectionHandle connection_;
    std::int64_t changes_ = 0;
};

bool PostgresStatement::step() {
    if (!result_) result_ = connection_.run(*sql_, values_, types_);
    ++row_;
    return row_ < PQntuples(result_.get());
}

/// Connects to `uri`; a failure names the server and database that failed.
ConnectionHandle open_connection(const std::string& uri,
                                 const std::optional<std::string>& password) {
    // Keywords after the URI override it, those before are its defaults.
    std::vector<const char*> keywords{"connect_timeout", "application_name", "dbname"};
    std::vector<const char*> values{"10", "meridel-platform", uri.c_str()};
    if (password) {
        keywords.push_back("password");
        values.push_back(password->c_str());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    ConnectionHandle connection(PQconnectdbParams(keywords.data(), values.data(), 1));
    if (!connection) throw DatabaseError("cannot connect to PostgreSQL: out of memory");
    if (PQstatus(connection.get()) != CONNECTION_OK) {
        const char* host = PQhost(connection.get());
        const char* port = PQport(connection.get());
        const char* database = PQdb(connection.get());
        throw DatabaseUnavailable(std::string("cannot connect to PostgreSQL database ") +
                                  (database ? database : "?") + " on " + (host ? host : "?") + ":" +
                                  (port && *port ? port : "5432") + ": " +
                                  one_line(PQerrorMessage(connection.get())));
    }
    // Notices (a table that already exists, an index made implicitly) are no news to the platform.
    PQsetNoticeProcessor(
        connection.get(), [](void*, const char*) {}, nullptr);
    return connection;
}

}  // namespace

Result<std::unique_ptr<PostgresBackend>> PostgresBackend::make(
    const std::string& uri, std::optional<std::string> password) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(uri.c_str(), &error);
    // libpq's message may quote the URI, which may hold a password: it is not repeated.
    PQfreemem(error);
    if (!options) {
        return fail("database_uri", "the --database URI is not a valid PostgreSQL connection URI");
    }
    bool has_password = false;
    for (auto* option = options; option->keyword; ++option) {
        if (std::string_view(option->keyword) == "password" && option->val && *option->val) {
            has_password = true;
        }
    }
    PQconninfoFree(options);
    if (has_password) {
        return fail("database_uri",
                    "the --database URI holds a password; give it in --database-password-file or "
                    "PGPASSFILE instead");
    }
    return std::unique_ptr<PostgresBackend>(new PostgresBackend(uri, std::move(password)));
}

std::unique_ptr<ConnectionBackend> PostgresBackend::connect() {
    return std::make_unique<PostgresConnection>(*this, open_connection(uri_, password_));
}

std::shared_ptr<const NumberedSql> PostgresBackend::numbered(std::string_view sql) {
    const std::string key(sql);
    {
        std::shared_lock lock(numbered_mutex_);
        if (auto found = numbered_.find(key); found != numbered_.end()) return found->second;
    }
    auto made = std::make_shared<const NumberedSql>(number_parameters(sql));
    std::unique_lock lock(numbered_mutex_);
    if (numbered_.size() >= kNumberedKept) numbered_.clear();
    numbered_.emplace(key, made);
    return made;
}

}  // namespace meridel::platform
