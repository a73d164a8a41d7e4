/*
 * Reads and binds statement values through whichever backend is in use, opens the database an
 * address names, and supplies the retry wait and lock keys for the header's templates. Reads by
 * name look up the column's position and then take the same path as reads by position. Opening
 * reports failure as a Result; later storage failures travel as exceptions.
 */
#include "db/database.hpp"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "db/postgres_backend.hpp"
#include "db/sqlite_backend.hpp"

namespace meridel::platform {

Statement& Statement::bind(int index, std::string_view text) {
    backend_->bind_text(index, text);
    return *this;
}

Statement& Statement::bind(int index, std::int64_t number) {
    backend_->bind_integer(index, number);
    return *this;
}

Statement& Statement::bind_null(int index) {
    backend_->bind_null(index);
    return *this;
}

// The first step executes the statement; rows it may return are stepped past and dropped.
void Statement::run() {
    while (step()) {
    }
}

// The match is exact, and the first of two equal names wins. On PostgreSQL the columns are known
// only after the first step, so an earlier lookup throws.
int Statement::column_index(std::string_view name) const {
    const int count = backend_->column_count();
    for (int i = 0; i < count; ++i) {
        if (backend_->column_name(i) == name) return i;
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
    if (backend_->is_null(index)) return std::nullopt;
    return integer(index);
}

// NULL and an empty text look the same here; optional_text tells them apart.
std::string Statement::text(int column) const { return optional_text(column).value_or(""); }

std::optional<std::string> Statement::optional_text(int column) const {
    if (backend_->is_null(column)) return std::nullopt;
    return backend_->text(column);
}

std::int64_t Statement::integer(int column) const { return backend_->integer(column); }

bool DatabaseLocation::is_postgresql() const {
    return address.starts_with("postgresql://") || address.starts_with("postgres://");
}

Result<std::unique_ptr<Database>> Database::open(const DatabaseLocation& location) {
    try {
        std::unique_ptr<Backend> backend;
        if (location.is_postgresql()) {
            auto postgres = PostgresBackend::make(location.address, location.password);
            if (!postgres) return postgres.failure();
            backend = std::move(postgres).value();
        } else {
            backend = std::make_unique<SqliteBackend>(location.address);
        }
        // The constructor is private, out of make_unique's reach. It builds the pool, which
        // connects at once, so an unreachable server ends in the catch below.
        return std::unique_ptr<Database>(new Database(std::move(backend), Pool::default_size()));
    } catch (const DatabaseError& error) {
        return fail("database_unavailable", error.what());
    }
}

void Database::pause_before_retry(int attempt) {
    // The losers of a race wait apart, each a random while that grows with its losses, so that
    // the next round has few contenders.
    thread_local std::minstd_rand draw(std::random_device{}());
    // The first loss waits 1 to 2 ms, the third 4 to 8, and from the sixth on 32 to 64. The cap
    // matters because the caller keeps its connection leased while it sleeps.
    const int longest = 1 << std::min(attempt, 6);
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<int>(longest / 2, longest)(draw)));
}

std::int64_t Database::lock_key(std::string_view name) {
    // FNV-1a: the same name gives the same key on every node and in every build.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : name) {
        // Without the cast, bytes above 0x7f would be sign-extended where char is signed, and the
        // key would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    // The cast keeps all 64 bits, so a key may be negative.
    return static_cast<std::int64_t>(hash);
}

}  // namespace meridel::platform
