#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/result.hpp"
#include "seed/demo_portfolio.hpp"

namespace meridel::platform {

/// `help` prints the usage and does nothing else.
enum class Command { init, serve, help };

struct Options {
    Command command = Command::serve;
    std::filesystem::path data;
    /// Loopback unless another address is named: the server is for this machine by default.
    std::string host = "127.0.0.1";
    int port = 8443;
    /// The origin clients reach this node at, when that is not its own address and port (a load
    /// balancer in front of several nodes).
    std::optional<std::string> origin;
    /// The address a load balancer connects from: its connections begin with the PROXY protocol's
    /// line naming the client, who is then served as if it had connected itself.
    std::optional<std::string> balancer;
    std::optional<std::filesystem::path> web_root;
    std::optional<std::filesystem::path> operator_password_file;
    bool seed = false;
    /// Which demonstration portfolio `--seed` makes; `--seed-value N` also turns the seed on.
    std::uint64_t seed_value = 1;
    /// How many organisations the portfolio holds; `--seed-clients N` also turns the seed on.
    std::size_t seed_clients = kDemoClients;
    /// Serve the test hook GET /__local/outbox (loopback callers only).
    bool local_outbox = false;
    /// Run on a clock that starts at the real time and that POST /__local/clock (loopback callers
    /// only) moves forward. Only a test build knows the option.
    bool movable_clock = false;
    /// The desktop installers and signed update packages served under /desktop/ and offered by
    /// the release endpoint.
    std::optional<std::filesystem::path> desktop_files;
    /// A PostgreSQL connection URI (without a password) that holds every table in place of the
    /// data folder's SQLite file.
    std::optional<std::string> database;
    /// The PostgreSQL password, first line of this file; without it libpq reads PGPASSFILE or
    /// ~/.pgpass.
    std::optional<std::filesystem::path> database_password_file;
};

/// Parses `init|serve` and their options; fails with a message meant for the person at the
/// console. `--host` takes "localhost" or a literal address, never a name that could resolve
/// anywhere.
Result<Options> parse_options(const std::vector<std::string>& arguments);

/// What `serve` and `init` take; a test build's `serve` also lists `--movable-clock`.
extern const char* const kUsage;

}  // namespace meridel::platform
