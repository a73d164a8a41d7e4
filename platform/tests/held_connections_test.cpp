#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "support/test_platform.hpp"
#include "support/tls_connection.hpp"

namespace meridel::platform {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A browser tab and the desktop host keep dozens of connections open between them, and a peer
// may trickle its request head: none of them may keep a new visitor waiting. A server that gives
// each held connection one of a few threads answers the new request only when an idle one times
// out (5 s) or never; the bound below is far under that and generous for a busy machine.
TEST(HeldConnections, ANewRequestIsAnsweredWhileIdleAndSlowConnectionsAreHeld) {
    testing::TestPlatform platform;
    const testing::TlsClientContext tls(platform.data().tls_certificate());
    constexpr auto kPatience = 15s;

    std::vector<std::unique_ptr<testing::TlsConnection>> idle;
    for (int i = 0; i < 64; ++i) {
        auto connection = testing::TlsConnection::open(tls, platform.port(), kPatience);
        ASSERT_TRUE(connection) << "idle connection " << i;
        ASSERT_EQ(connection->get("/"), 200) << "idle connection " << i;
        idle.push_back(std::move(connection));
    }
    std::vector<std::unique_ptr<testing::TlsConnection>> slow;
    for (int i = 0; i < 16; ++i) {
        auto connection = testing::TlsConnection::open(tls, platform.port(), kPatience);
        ASSERT_TRUE(connection) << "slow connection " << i;
        ASSERT_TRUE(connection->send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
        slow.push_back(std::move(connection));
    }
    for (auto& connection : slow) ASSERT_TRUE(connection->send("X-Still-Typing: 1\r\n"));

    for (int probe = 0; probe < 3; ++probe) {
        const auto start = Clock::now();
        auto fresh = testing::TlsConnection::open(tls, platform.port(), kPatience);
        ASSERT_TRUE(fresh);
        EXPECT_EQ(fresh->get("/assets/entry.js", false), 200);
        EXPECT_LT(Clock::now() - start, 2s) << "probe " << probe;
    }
    // The slow peers were held, not dropped: a head finished in time is answered.
    for (auto& connection : slow) {
        ASSERT_TRUE(connection->send("\r\n"));
        EXPECT_EQ(connection->read_answer(), 200);
    }
}

}  // namespace
}  // namespace meridel::platform
