/*
 * Issues, checks and ends bearer tokens that are stored as SHA-256 hashes, in whichever table the
 * constructor is given. issue() hands out the plain token and stores its hash; owner_of(),
 * revoke() and revoke_others() hash what they receive to find the row again. Expiry rests on
 * last_used_at: issue() sets it, owner_of() moves it forward, and owner_of() and purge() delete
 * rows once it is idle_seconds_ old. issue() and revoke_others() work on the caller's connection,
 * while the other methods go through db_ themselves.
 */
#include "tokens/idle_tokens.hpp"

#include "core/random.hpp"
#include "crypto/digest.hpp"

namespace meridel::platform {

// SQL placeholders can stand for values but not for table or column names, so the names are joined
// into the statements once here and the values are bound at each call.
IdleTokens::IdleTokens(Database& db, const Clock& clock, IdleTokenTable kind)
    : db_(db),
      clock_(clock),
      idle_seconds_(kind.idle_seconds),
      owner_column_(kind.owner_column),
      insert_sql_(std::string("INSERT INTO ") + kind.table + " (token_hash, " + kind.owner_column +
                  ", created_at, last_used_at) VALUES (?, ?, ?, ?)"),
      purge_sql_(std::string("DELETE FROM ") + kind.table + " WHERE last_used_at <= ?"),
      find_sql_(std::string("SELECT ") + kind.owner_column + ", last_used_at FROM " + kind.table +
                " WHERE token_hash = ?"),
      touch_sql_(std::string("UPDATE ") + kind.table +
                 " SET last_used_at = ? WHERE token_hash = ?"),
      delete_sql_(std::string("DELETE FROM ") + kind.table + " WHERE token_hash = ?"),
      delete_others_sql_(std::string("DELETE FROM ") + kind.table + " WHERE " + kind.owner_column +
                         " = ? AND token_hash <> ?") {}

std::string IdleTokens::issue(const Connection& connection, const std::string& owner) const {
    const std::string token = random_token();
    connection.prepare(insert_sql_)
        .bind(1, sha256_hex(token))
        .bind(2, owner)
        .bind(3, clock_.now())
        .bind(4, clock_.now())
        .run();
    return token;
}

std::optional<std::string> IdleTokens::owner_of(const std::string& token) const {
    if (token.empty()) return std::nullopt;
    const auto now = clock_.now();
    const auto hash = sha256_hex(token);
    return db_.with([&](const Connection& connection) -> std::optional<std::string> {
        std::string owner;
        std::int64_t last_used = 0;
        {
            auto found = connection.prepare(find_sql_);
            found.bind(1, hash);
            if (!found.step()) return std::nullopt;
            owner = found.text(owner_column_);
            last_used = found.integer("last_used_at");
        }
        // The lookup's statement is finished before anything is written. Left open, it would keep
        // its read snapshot, which SQLite refuses to turn into a write once another connection
        // has committed since ("database is locked", at once and without waiting).
        if (last_used <= now - idle_seconds_) {
            // The limit itself already counts as expired: with 3600 idle seconds, a token last
            // used at 1000 is dead at 4600. purge() compares the same way.
            connection.prepare(delete_sql_).bind(1, hash).run();
            return std::nullopt;
        }
        // A skipped write leaves the old stamp in force: after a stamp of 1000, a use at 1059 is
        // not recorded, so the idle time still runs from 1000.
        if (now - last_used >= kTouchInterval) {
            connection.prepare(touch_sql_).bind(1, now).bind(2, hash).run();
        }
        return owner;
    });
}

void IdleTokens::revoke(const std::string& token) const {
    if (token.empty()) return;
    db_.with([&](const Connection& connection) {
        connection.prepare(delete_sql_).bind(1, sha256_hex(token)).run();
    });
}

void IdleTokens::revoke_others(const Connection& connection, const std::string& owner,
                               const std::string& kept) const {
    connection.prepare(delete_others_sql_).bind(1, owner).bind(2, sha256_hex(kept)).run();
}

void IdleTokens::purge() const {
    db_.with([&](const Connection& connection) {
        connection.prepare(purge_sql_).bind(1, clock_.now() - idle_seconds_).run();
    });
}

}  // namespace meridel::platform
