/*
 * Starts real platforms in the test process and checks how they treat request heads that are too
 * large, a port already in use, and a route that has not been switched on. Requests are built by
 * `head_with` and sent by `status_line_for` over a raw TLS connection, and the tests compare just
 * the status line that comes back. The first two tests talk to a `TestPlatform`, while the last
 * starts its own platform and so has to run, stop and join the serving thread itself.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>

#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

/// Resident memory of this process (the platform runs inside it), in KiB.
long resident_kib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The prefix is 6 characters long, and `stol` skips the padding and stops at the unit, so
        // "VmRSS:   20480 kB" gives 20480.
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

/// Sends `head` over TLS in pieces, as a peer that does not wait for the server would, and
/// returns the status line of whatever the server answered.
std::string status_line_for(int port, const std::string& head) {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // An empty result matches no expected status line, so a failed connection shows up as a failed
    // comparison in the calling test.
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return {};
    // A fresh client context does not verify the server's certificate by default, so the handshake
    // needs no root certificate set up here.
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL* ssl = SSL_new(context);
    SSL_set_fd(ssl, sock);
    std::string answer;
    if (SSL_connect(ssl) == 1) {
        for (std::size_t sent = 0; sent < head.size();) {
            // `SSL_write` takes an `int` length, and 16384 bytes is the most one TLS record
            // carries. A head of 40000 bytes goes out as 16384, 16384 and 7232.
            const int n =
                SSL_write(ssl, head.data() + sent,
                          static_cast<int>(std::min<std::size_t>(16384, head.size() - sent)));
            // The server may refuse and stop reading before the whole head is out. Leaving the
            // loop instead of returning still lets its answer be read below.
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        char buffer[512];
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n > 0) answer.assign(buffer, static_cast<std::size_t>(n));
    }
    // `SSL_set_fd` leaves ownership of the descriptor with the caller, so the socket has to be
    // closed separately.
    SSL_free(ssl);
    SSL_CTX_free(context);
    ::close(sock);
    // Without a line end `find` gives `npos`, and `substr` then keeps the whole answer, so an
    // empty answer stays empty.
    return answer.substr(0, answer.find("\r\n"));
}

// `fields` counts the filler fields and leaves out Host, and `field_size` is the length of a value
// alone: 6 fields of 7000 carry 42000 bytes of values.
std::string head_with(const std::string& target, std::size_t fields, std::size_t field_size) {
    std::string head = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (std::size_t i = 0; i < fields; ++i) {
        head += "X-Fill-" + std::to_string(i) + ": " + std::string(field_size, 'a') + "\r\n";
    }
    return head + "\r\n";
}

TEST(ConnectionLimits, OversizedHeadsAreRefusedWithoutKeepingMemory) {
    testing::TestPlatform platform;
    struct Case {
        const char* what;
        std::string head;
        const char* status;
    };
    // The cases trip different limits. 150 fields of 10 bytes come to under 4 KB, so their number
    // is what is refused, while 6 fields of 7000 are few but large together.
    const Case cases[] = {
        {"a plain request", head_with("/", 20, 40), "HTTP/1.1 200 OK"},
        {"too many fields", head_with("/", 150, 10),
         "HTTP/1.1 431 Request Header Fields Too Large"},
        {"fields too large together", head_with("/", 6, 7000),
         "HTTP/1.1 431 Request Header Fields Too Large"},
        {"a request line too long", head_with("/" + std::string(10000, 'a'), 1, 10),
         "HTTP/1.1 414 URI Too Long"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(status_line_for(platform.port(), c.head), c.status) << c.what;
    }

    // 4 MiB of header fields, five times over: refused early each time, so nothing accumulates.
    const std::string flood = head_with("/", 4096, 1000);
    // Measured after the cases above, so what they allocated is already in the baseline. Five
    // floods kept whole would add about 20000 KiB, well over the 16384 allowed below.
    [[maybe_unused]] const long before = resident_kib();
    for (int round = 0; round < 5; ++round) {
        EXPECT_EQ(status_line_for(platform.port(), flood),
                  "HTTP/1.1 431 Request Header Fields Too Large");
    }
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer holds freed memory back on purpose, so only other builds can tell.
    EXPECT_LT(resident_kib() - before, 16 * 1024) << "KiB kept after the floods";
#endif
    EXPECT_EQ(status_line_for(platform.port(), head_with("/", 1, 10)), "HTTP/1.1 200 OK");
}

TEST(ConnectionLimits, ASecondPlatformCannotTakeAPortInUse) {
    testing::TestPlatform first;
    // The second platform gets a data folder of its own, so the port is what the two compete for.
    testing::TemporaryFolder other;
    auto data = open_data_folder(other.path() / "data");
    ASSERT_TRUE(data);
    const ManualClock clock(1'750'000'000);
    auto second = Platform::start(std::move(data).value(),
                                  PlatformConfig{"127.0.0.1",
                                                 first.port(),
                                                 std::nullopt,
                                                 std::nullopt,
                                                 nullptr,
                                                 {},
                                                 false,
                                                 std::nullopt},
                                  clock);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.failure().word, "bind_failed");
    EXPECT_NE(second.failure().detail.find(std::to_string(first.port())), std::string::npos);
    // The failed start must leave the first platform serving.
    EXPECT_EQ(status_line_for(first.port(), head_with("/", 1, 10)), "HTTP/1.1 200 OK");
}

TEST(ConnectionLimits, TheOutboxHookIsAbsentUnlessAskedFor) {
    testing::TemporaryFolder folder;
    auto data = open_data_folder(folder.path() / "data");
    ASSERT_TRUE(data);
    const ManualClock clock(1'750'000'000);
    auto platform = Platform::start(
        std::move(data).value(),
        PlatformConfig{
            "127.0.0.1", 0, std::nullopt, std::nullopt, nullptr, {}, false, std::nullopt},
        clock);
    ASSERT_TRUE(platform);
    // `listen` blocks, so it runs on its own thread. The thread starts after the assertion on
    // `platform`, because an early return with a joinable thread would end the process.
    std::thread server([&] { (*platform)->listen(); });
    EXPECT_EQ(status_line_for((*platform)->port(), head_with("/__local/outbox", 1, 10)),
              "HTTP/1.1 404 Not Found");
    (*platform)->stop();
    // The thread uses `platform` by reference, so it must have finished before that goes out of
    // scope.
    server.join();
}

}  // namespace
}  // namespace meridel::platform
