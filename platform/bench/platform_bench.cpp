// The platform's figures: sealed login round trips per second on loopback (real HTTPS server, real
// SQLite, argon2id check included) and the time to open one request envelope.
// Usage: meridel_platform_bench login|open
#include <chrono>
#include <iostream>
#include <string>

#include "envelope/key_ring.hpp"
#include "seed/demo_seed.hpp"
#include "support/test_platform.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using namespace meridel::platform;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

int login_rate() {
    testing::TestPlatform platform;
    auto seeded = seed_demo_organisations(platform.platform().database(), platform.clock());
    const auto& account = seeded->front();
    testing::PortalClient client(platform);
    const nlohmann::json body = {{"email", account.email}, {"password", account.password}};
    client.sealed_post("/api/zeruzo/api/v1/auth/login", body);  // warm-up: connection, caches
    constexpr int kRounds = 40;
    const auto start = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
        if (client.sealed_post("/api/zeruzo/api/v1/auth/login", body).json.contains("error"))
            return 1;
    }
    const double elapsed = seconds_since(start);
    std::cout << "sealed login round trips: " << kRounds << " in " << elapsed
              << " s = " << kRounds / elapsed
              << " per second (one client, keep-alive, argon2id check)\n";
    return 0;
}

int open_time() {
    KeyRing keys;
    keys.add(std::string(kEnvelopeKeyId), std::move(RsaKey::generate(2048)).value());
    const auto [text, key] = testing::seal_request(
        keys.published(), std::string(kEnvelopeKeyId),
        R"({"email":"ingrid@halvorsen-marine.example","password":"Qz7!mnbvcx"})");
    constexpr int kRounds = 2000;
    const auto start = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
        if (!keys.open_request(text)) return 1;
    }
    const double elapsed = seconds_since(start);
    std::cout << "open one request envelope (RSA-OAEP-256 unwrap + AES-256-GCM): "
              << elapsed / kRounds * 1e6 << " us (mean of " << kRounds << ")\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string which = argc > 1 ? argv[1] : "";
    if (which == "login") return login_rate();
    if (which == "open") return open_time();
    std::cerr << "usage: meridel_platform_bench login|open\n";
    return 2;
}
