/*
 * Turns the words after the program name into an Options value, or into a usage failure at the
 * first word it cannot accept. The first word picks the command, then one loop reads the rest:
 * switches are settled on the spot, while the other options share the step that takes the next
 * word as their value. Conditions that join two options wait until the loop is done, so the
 * options may come in any order. When an option is repeated, its last value holds.
 */
#include "app/options.hpp"

#include <arpa/inet.h>

#include <charconv>

#include "app/data_folder.hpp"
#include "releases/release_folder.hpp"

namespace meridel::platform {
namespace {

// The shipped program cannot be told another time: only a test build knows how to move its clock.
#ifdef MERIDEL_TEST_BUILD
constexpr bool kMovableClockKnown = true;
#else
// While this is false, `--movable-clock` matches no branch of the parser and fails like any other
// unknown option.
constexpr bool kMovableClockKnown = false;
#endif

/// A name may resolve anywhere (one that merely begins with "127." too): apart from "localhost",
/// only literal addresses say where the server will listen.
bool is_literal_address(const std::string& host) {
    // inet_pton returns 1 only when the whole text is an address, and the parsed bytes are not
    // used. "::1" passes; "[::1]" does not, since brackets belong to an origin and Platform::start
    // adds them itself.
    in_addr address4{};
    in6_addr address6{};
    return host == "localhost" || inet_pton(AF_INET, host.c_str(), &address4) == 1 ||
           inet_pton(AF_INET6, host.c_str(), &address6) == 1;
}

/// "https://" and an authority, nothing after it: the origin clients reach the server at.
bool is_origin(const std::string& origin) {
    constexpr std::string_view scheme = "https://";
    if (origin.rfind(scheme, 0) != 0 || origin.size() == scheme.size()) return false;
    return origin.find_first_of("/?#@ ", scheme.size()) == std::string::npos;
}

/// The size of the demonstration portfolio: at least one organisation, at most as many as it
/// has names for.
Result<std::size_t> seed_clients_from(const std::string& value) {
    std::size_t clients = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), clients);
    // from_chars stops at the first character that is no digit and still reports success, so "12x"
    // is caught only by comparing `end`. Empty text, a sign or a number too large for the type
    // sets `error`.
    if (error != std::errc() || end != value.data() + value.size() || clients < 1 ||
        clients > kMaxDemoClients) {
        return fail("usage",
                    "--seed-clients must be a number from 1 to " + std::to_string(kMaxDemoClients));
    }
    return clients;
}

}  // namespace

const char* const kUsage =
    "usage: meridel-platform init [--data DIR] [--database postgresql://...]\n"
    "                             [--database-password-file FILE]\n"
    "       meridel-platform serve [--host 127.0.0.1] [--port 8443] [--origin https://HOST:PORT]\n"
    "                              [--balancer ADDRESS]\n"
    "                              [--data DIR] --web-root PATH\n"
    "                              [--operator-password-file FILE] [--seed] [--seed-value N]\n"
    "                              [--seed-clients N]\n"
    "                              [--local-outbox] [--desktop-files DIR]\n"
#ifdef MERIDEL_TEST_BUILD
    "                              [--movable-clock]\n"
#endif
    "                              [--database postgresql://...] [--database-password-file FILE]\n";

Result<Options> parse_options(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return fail("usage", "missing command");
    Options options;
    options.data = default_data_folder();
    // Help counts only as the sole word: "serve --help" goes on to the loop and fails there as an
    // unknown option.
    if (arguments.size() == 1 &&
        (arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "help")) {
        options.command = Command::help;
        return options;
    }
    // `serve` needs no assignment, being the default command in Options.
    if (arguments[0] == "init") {
        options.command = Command::init;
    } else if (arguments[0] != "serve") {
        return fail("usage", "unknown command " + arguments[0]);
    }

    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--seed" && options.command == Command::serve) {
            options.seed = true;
            continue;
        }
        if (name == "--seed-clients" && options.command == Command::serve) {
            if (i + 1 >= arguments.size()) return fail("usage", name + " needs a value");
            auto clients = seed_clients_from(arguments[++i]);
            if (!clients) return clients.failure();
            options.seed = true;
            options.seed_clients = *clients;
            continue;
        }
        if (name == "--local-outbox" && options.command == Command::serve) {
            options.local_outbox = true;
            continue;
        }
        if (name == "--movable-clock" && kMovableClockKnown && options.command == Command::serve) {
            options.movable_clock = true;
            continue;
        }
        // The command decides which names exist: "init --port 1" fails as an unknown option, not
        // as a bad value.
        const bool takes_value =
            name == "--data" || name == "--database" || name == "--database-password-file" ||
            (options.command == Command::serve &&
             (name == "--host" || name == "--origin" || name == "--port" || name == "--balancer" ||
              name == "--web-root" || name == "--operator-password-file" ||
              name == "--seed-value" || name == "--desktop-files"));
        if (!takes_value) return fail("usage", "unknown option " + name);
        if (i + 1 >= arguments.size()) return fail("usage", name + " needs a value");
        // Stepping `i` here keeps the loop from reading the value as the next option name.
        const std::string& value = arguments[++i];
        if (name == "--data") {
            options.data = value;
        } else if (name == "--database") {
            options.database = value;
        } else if (name == "--database-password-file") {
            options.database_password_file = value;
        } else if (name == "--host") {
            if (!is_literal_address(value)) {
                return fail("usage", "--host must be localhost or a literal IP address");
            }
            options.host = value;
        } else if (name == "--balancer") {
            // is_literal_address lets "localhost" through, but Platform::start gives this value to
            // make_address, which throws on a name.
            if (value == "localhost" || !is_literal_address(value)) {
                return fail("usage", "--balancer must be a literal IP address");
            }
            options.balancer = value;
        } else if (name == "--origin") {
            if (!is_origin(value)) {
                return fail("usage", "--origin must be https:// and a host with an optional port");
            }
            options.origin = value;
        } else if (name == "--port") {
            // A signed type lets "-1" parse and then fail the range test, as "65536" does. 0 is
            // allowed and leaves the choice of a free port to the system.
            int port = -1;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), port);
            if (error != std::errc() || end != value.data() + value.size() || port < 0 ||
                port > 65535) {
                return fail("usage", "--port must be a number from 0 to 65535");
            }
            options.port = port;
        } else if (name == "--seed-value") {
            // No range test is needed: for an unsigned type from_chars takes no minus sign, and a
            // number beyond 64 bits sets `error`.
            std::uint64_t seed_value = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), seed_value);
            if (error != std::errc() || end != value.data() + value.size()) {
                return fail("usage", "--seed-value must be a whole number from 0");
            }
            options.seed = true;
            options.seed_value = seed_value;
        } else if (name == "--web-root") {
            options.web_root = value;
        } else if (name == "--desktop-files") {
            options.desktop_files = value;
        } else {
            // Only `--operator-password-file` is left by now. A name added to `takes_value`
            // without a branch of its own would end up here and overwrite this path.
            options.operator_password_file = value;
        }
    }
    // Without `--database` the password file would never be read, so the mistake is reported
    // instead of passing unnoticed.
    if (options.database_password_file && !options.database) {
        return fail("usage", "--database-password-file needs --database");
    }
    // The hook settles what the new time brings before it answers. On PostgreSQL a run already
    // under way, on this node or another, holds the work's lock, and the hook's own run would be
    // skipped: it would answer before the work is done.
    if (options.movable_clock && options.database) {
        return fail("usage", "--movable-clock works on the data folder's database, not --database");
    }
    // `init` is exempt because it serves nothing and does not know `--web-root`.
    if (options.command == Command::serve && !options.web_root) {
        return fail("usage", "serve needs --web-root (the portal build, ui/dist)");
    }
    return options;
}

}  // namespace meridel::platform
