#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "core/clock.hpp"
#include "db/database.hpp"

namespace meridel::platform::outbox {

/// Mail older than this is deleted: the codes in it have long expired and the outbox would
/// otherwise grow with every sign-up and ticket.
inline constexpr std::int64_t kMailKeptSeconds = 7 * 24 * 60 * 60;

struct Mail {
    std::string to;
    std::string subject;
    std::string body;
};

/// Mail the platform would send. It is kept in the outbox table and handed to `show`, which the
/// local platform points at its console.
class Outbox {
  public:
    using Show = std::function<void(const Mail&)>;

    Outbox(Database& db, const Clock& clock, Show show)
        : db_(db), clock_(clock), show_(std::move(show)) {}

    /// Stores the mail inside the caller's unit of work.
    void send(const Connection& connection, const Mail& mail) const;

    /// Drops mail past its time; the periodic work calls it.
    void purge() const;

    /// Messages to `to` (all when empty), oldest first, as JSON records; none past its time.
    [[nodiscard]] nlohmann::json list(const std::string& to) const;

  private:
    Database& db_;
    const Clock& clock_;
    Show show_;
};

}  // namespace meridel::platform::outbox
