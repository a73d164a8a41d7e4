#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string_view>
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

/// A peer that opened a TCP connection and, at most, began its TLS handshake.
class RawPeer {
  public:
    RawPeer(int port, std::string_view first_bytes) : sock_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(sock_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::send(sock_, first_bytes.data(), first_bytes.size(), MSG_NOSIGNAL) ==
                         static_cast<ssize_t>(first_bytes.size());
    }
    ~RawPeer() { ::close(sock_); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;
    [[nodiscard]] bool connected() const { return connected_; }

  private:
    int sock_;
    bool connected_ = false;
};

// Beyond the few hundred connections that once took every thread the server had, of every kind
// a peer can hold open: new visitors are still served, and the held peers are still there.
TEST(HeldConnections, NewVisitorsAreServedWhileHundredsOfConnectionsOfEveryKindAreHeld) {
    // The server's own patience is raised so that nothing is dropped while the test opens them.
    ConnectionLimits limits;
    limits.handshake_deadline = 300s;
    limits.head_deadline = 300s;
    limits.keep_alive_idle = 300s;
    testing::TestPlatform platform(limits);
    const testing::TlsClientContext tls(platform.data().tls_certificate());
    constexpr auto kPatience = 30s;
    constexpr int kEachKind = 75;
    // The first five bytes of a TLS record carrying a ClientHello; the rest never comes.
    constexpr std::string_view kHandshakeStart("\x16\x03\x01\x00\xc8", 5);

    std::vector<std::unique_ptr<testing::TlsConnection>> idle;
    std::vector<std::unique_ptr<testing::TlsConnection>> slow_heads;
    std::vector<std::unique_ptr<RawPeer>> raw;
    for (int i = 0; i < kEachKind; ++i) {
        auto kept = testing::TlsConnection::open(tls, platform.port(), kPatience);
        ASSERT_TRUE(kept) << "idle connection " << i;
        ASSERT_EQ(kept->get("/"), 200) << "idle connection " << i;
        idle.push_back(std::move(kept));

        auto slow = testing::TlsConnection::open(tls, platform.port(), kPatience);
        ASSERT_TRUE(slow) << "slow head " << i;
        ASSERT_TRUE(slow->send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
        slow_heads.push_back(std::move(slow));

        raw.push_back(std::make_unique<RawPeer>(platform.port(), kHandshakeStart));
        ASSERT_TRUE(raw.back()->connected()) << "slow handshake " << i;
        raw.push_back(std::make_unique<RawPeer>(platform.port(), ""));
        ASSERT_TRUE(raw.back()->connected()) << "bare connection " << i;
    }

    for (int visitor = 0; visitor < 5; ++visitor) {
        auto fresh = testing::TlsConnection::open(tls, platform.port(), kPatience);
        ASSERT_TRUE(fresh) << "visitor " << visitor;
        EXPECT_EQ(fresh->get("/assets/entry.js", false), 200) << "visitor " << visitor;
    }
    for (auto& connection : slow_heads) {
        ASSERT_TRUE(connection->send("\r\n"));
        EXPECT_EQ(connection->read_answer(), 200);
    }
    for (auto& connection : idle) EXPECT_EQ(connection->get("/assets/entry.js"), 200);
}

}  // namespace
}  // namespace meridel::platform
