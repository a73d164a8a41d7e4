#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/clock.hpp"
#include "db/database.hpp"

namespace meridel::platform {

/// Where a kind of bearer token lives: a table of (token_hash, <owner>, created_at, last_used_at).
/// Both names are fixed by the code that declares the kind, never taken from a request.
struct IdleTokenTable {
    const char* table;
    const char* owner_column;
    std::int64_t idle_seconds;
};

/// Random bearer tokens kept only as SHA-256, each ended by a stretch without use.
class IdleTokens {
  public:
    /// A use is written at most this often: reads need not write, and the idle limit is days or
    /// hours long.
    static constexpr std::int64_t kTouchInterval = 60;

    IdleTokens(Database& db, const Clock& clock, IdleTokenTable kind);

    /// Makes a token for `owner` inside the caller's unit of work.
    [[nodiscard]] std::string issue(const Connection& connection, const std::string& owner) const;

    /// The owner of a live token; a use starts the idle time anew (written at most once a
    /// `kTouchInterval`). An expired token found here is deleted, so a later clock change cannot
    /// revive it.
    [[nodiscard]] std::optional<std::string> owner_of(const std::string& token) const;

    /// Ends a token at once; whether it was live does not matter.
    void revoke(const std::string& token) const;
    /// Ends every token of `owner` except `kept` (which may be empty), inside the caller's unit of
    /// work.
    void revoke_others(const Connection& connection, const std::string& owner,
                       const std::string& kept) const;
    /// Deletes every expired token (the periodic work).
    void purge() const;

  private:
    Database& db_;
    const Clock& clock_;
    std::int64_t idle_seconds_;
    std::string owner_column_;
    std::string insert_sql_;
    std::string purge_sql_;
    std::string find_sql_;
    std::string touch_sql_;
    std::string delete_sql_;
    std::string delete_others_sql_;
};

}  // namespace meridel::platform
