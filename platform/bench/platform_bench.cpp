// The platform's figures: sealed login round trips per second on loopback (real HTTPS server, real
// SQLite, argon2id check included), the time to open one request envelope, and checkout orders
// per second (one transaction each: order, grants with fresh codes, payment reference).
// Usage: meridel_platform_bench login|open|checkout
#include <chrono>
#include <iostream>
#include <string>

#include "envelope/key_ring.hpp"
#include "identity/accounts.hpp"
#include "identity/sessions.hpp"
#include "seed/demo_seed.hpp"
#include "support/test_platform.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using namespace meridel::platform;

// The steady clock never moves backwards, so a change of the system time during a run cannot bend
// a figure.
double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Measures whole logins through the HTTPS client, one after another, so the result is one client's
// rate and not the server's limit under parallel load. Any answer holding "error" ends the run
// with 1, so refused logins, which may cost less work, never enter the figure.
int login_rate() {
    meridel::platform::testing::TestPlatform platform;
    auto seeded = seed_demo_portfolio(platform.platform().services(), 1);
    // The emptiness check must come before front(), which is undefined on an empty list.
    if (!seeded || seeded->empty()) return 1;
    const auto& account = seeded->front();
    meridel::platform::testing::PortalClient client(platform);
    const nlohmann::json body = {{"email", account.email}, {"password", account.password}};
    client.sealed_post("/api/zeruzo/api/v1/auth/login", body);  // warm-up: connection, caches
    constexpr int kRounds = 40;
    // The clock starts only after the warm-up request, which keeps the cost of first contact out
    // of the average.
    const auto start = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
        if (client.sealed_post("/api/zeruzo/api/v1/auth/login", body).json.contains("error"))
            return 1;
    }
    const double elapsed = seconds_since(start);
    // elapsed is a double, so the division keeps its fraction: 40 rounds in 1.6 s print 25 per
    // second.
    std::cout << "sealed login round trips: " << kRounds << " in " << elapsed
              << " s = " << kRounds / elapsed
              << " per second (one client, keep-alive, argon2id check)\n";
    return 0;
}

// Times the key ring alone, with no server, network or database. Key generation and sealing both
// finish before the clock starts.
int open_time() {
    KeyRing keys;
    keys.add(std::string(kEnvelopeKeyId), std::move(RsaKey::generate(2048)).value());
    const auto [text, key] = meridel::platform::testing::seal_request(
        keys.published(), std::string(kEnvelopeKeyId),
        R"({"email":"ingrid@halvorsen-marine.example","password":"Qz7!mnbvcx"})");
    constexpr int kRounds = 2000;
    const auto start = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
        // The same sealed text is opened each round, so the figure depends on open_request
        // accepting a repeat; a refusal ends the run with 1 and prints nothing.
        if (!keys.open_request(text)) return 1;
    }
    const double elapsed = seconds_since(start);
    // Seconds per round times 1e6 gives microseconds: 0.5 s over 2000 rounds prints 250 us.
    std::cout << "open one request envelope (RSA-OAEP-256 unwrap + AES-256-GCM): "
              << elapsed / kRounds * 1e6 << " us (mean of " << kRounds << ")\n";
    return 0;
}

// Creates the buyer and its session directly through the database and services, so no login
// request is needed and none is timed. The timed loop then sends checkout requests only.
int checkout_rate() {
    meridel::platform::testing::TestPlatform platform;
    auto& db = platform.platform().database();
    auto party = db.transaction([&](const Connection& c) {
        return identity::create_organisation(c,
                                             {"Bench Buyer", "bench-buyer.example", "Germany",
                                              "owner@bench-buyer.example", "Owner", "unused"},
                                             platform.clock());
    });
    const std::string cookie = db.with([&](const Connection& c) {
        return platform.platform().services().sessions.open(c, party->id);
    });
    meridel::platform::testing::PortalClient client(platform);
    // The client needs just the name=value pair, so the attributes after the first semicolon are
    // cut: "a=b; Path=/" becomes "a=b". Without a semicolon find returns npos and substr keeps the
    // whole string.
    client.set_session_cookie(cookie.substr(0, cookie.find(';')));
    const nlohmann::json order = {
        {"party_id", party->id},
        {"tenant_id", party->tenant_id},
        {"billing_cycle", "annual"},
        {"items",
         {{{"product_id", "zorvhealth"}, {"plan_id", "team"}, {"seats", 25}},
          {{"product_id", "bundle.crm"}, {"plan_id", "team"}, {"seats", 2}}}},
        {"auto_renewal", true},
        {"payment_method", "card"},
        {"card_brand", "visa"},
        {"card_last4", "4242"},
        {"billing_email", "owner@bench-buyer.example"},
        {"company_name", "Bench Buyer"},
        {"country", "Germany"}};
    const std::string path = "/api/zizovirured/api/v1/billing/checkout";
    client.sealed_post(path, order);  // warm-up: connection, caches
    constexpr int kRounds = 200;
    const auto start = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
        // Each round posts the identical order, so the run relies on repeats being accepted, and
        // the database grows as it is measured.
        if (client.sealed_post(path, order).json.contains("error")) return 1;
    }
    const double elapsed = seconds_since(start);
    std::cout << "checkout orders: " << kRounds << " in " << elapsed << " s = " << kRounds / elapsed
              << " per second (one client, keep-alive, two lines each)\n";
    return 0;
}

}  // namespace

// Exit codes: 0 after a printed figure, 1 when a benchmark gives up, 2 for a missing or unknown
// name. Only argv[1] is read.
int main(int argc, char** argv) {
    const std::string which = argc > 1 ? argv[1] : "";
    if (which == "login") return login_rate();
    if (which == "open") return open_time();
    if (which == "checkout") return checkout_rate();
    std::cerr << "usage: meridel_platform_bench login|open|checkout\n";
    return 2;
}
