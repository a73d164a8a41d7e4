/*
 * Drives a server over real loopback sockets and checks what it does with connections before and
 * around the handlers: deadlines, framing, reuse, queueing, slow readers, shares per address and
 * the balancer's PROXY line. Each test sets the limits it is about, starts its own server with a
 * few small routes and talks to it, mostly through the TLS connections that server opens. A status
 * of 0 stands for a connection closed without an answer. Two tests drop to raw sockets, because
 * they need a peer that leaves the handshake unfinished or reads nothing.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <boost/asio/ip/address.hpp>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "http/guarded_server.hpp"
#include "support/bare_server.hpp"

namespace meridel::platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::BareServer;
// An upper bound for things that should happen much sooner. It is far above the limits of a second
// or two being tested, so a slow machine does not fail a test, while a server that never acts
// still does.
constexpr auto kPatience = 60s;

/// A plain TCP peer on the loopback; reads give up after the test's patience.
int raw_connection(int port, int receive_buffer = 0) {
    // The caller owns the returned descriptor and must close it.
    const int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Set before connecting, because the window the peer offers is settled while the connection is
    // set up. Zero keeps the system's default.
    if (receive_buffer > 0) {
        ::setsockopt(sock, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
    }
    // With this a blocked read fails with EAGAIN after 60 seconds instead of hanging the test.
    timeval limit{std::chrono::duration_cast<std::chrono::seconds>(kPatience).count(), 0};
    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(sock);
        // The socket is already closed here, so a caller that gets -1 has nothing to release.
        return -1;
    }
    return sock;
}

/// True when the server closed the connection (rather than the patience running out).
bool closed_by_server(int sock) {
    // Takes a byte off the stream if there is one, so use it only where no data is expected; a
    // byte received counts as not closed.
    char byte = 0;
    const auto got = ::recv(sock, &byte, 1, 0);
    // Zero is an orderly close. An error such as a reset counts as closed too, while EAGAIN and
    // EWOULDBLOCK mean that the read timed out.
    return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

// Everything after the first blank line; the 4 skips the two line ends themselves. An answer
// without a blank line gives an empty body, so a comparison with an expected body fails cleanly.
std::string body_of(const std::string& answer) {
    const auto end = answer.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : answer.substr(end + 4);
}

TEST(ConnectionLayer, DeadlinesEndWhatAPeerLeavesUnfinished) {
    // The deadlines are cut to a second or two so that the test ends quickly, yet remain far below
    // the patience of 60 seconds.
    ConnectionLimits limits;
    limits.handshake_deadline = 1s;
    limits.head_deadline = 1s;
    limits.request_deadline = 2s;
    limits.keep_alive_idle = 1s;
    const BareServer server(limits, [](GuardedServer& routes) {
        routes.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, "text/plain");
        });
    });
    struct Case {
        const char* what;
        const char* sent;
        int status;  // 0: closed without an answer
    };
    // The first case finishes the TLS handshake and then stays silent: with no request begun there
    // is nothing to answer, so it is just closed. The other two have begun one and get a 408. The
    // last promises 100 bytes and sends 9.
    const Case cases[] = {
        {"a connection that sends nothing", "", 0},
        {"a head that stops halfway", "POST /echo HTTP/1.1\r\nHost: a\r\n", 408},
        {"a body that stops halfway",
         "POST /echo HTTP/1.1\r\nHost: a\r\nContent-Length: 100\r\n\r\nonly this", 408},
    };
    for (const auto& c : cases) {
        auto connection = server.open();
        ASSERT_TRUE(connection) << c.what;
        ASSERT_TRUE(connection->send(c.sent)) << c.what;
        EXPECT_EQ(connection->read_answer(), c.status) << c.what;
        // A connection closed without an answer has neither body nor headers to look at.
        if (c.status != 0) {
            EXPECT_EQ(body_of(connection->last_answer()), "{\"error\":\"request_timeout\"}");
            // The peer is told the connection ends, so that it does not send on it again.
            EXPECT_NE(connection->last_answer().find("\r\nConnection: close\r\n"),
                      std::string::npos)
                << connection->last_answer();
        }
    }
    // Below TLS: a handshake begun and never finished, and a connection that never begins one.
    const std::string handshake_start("\x16\x03\x01\x00\xc8", 5);
    // The first string was built with an explicit length of 5, because it contains a zero byte at
    // which a plain C string would stop. The empty one sends nothing at all.
    for (const auto& first_bytes : {handshake_start, std::string()}) {
        const int sock = raw_connection(server.port());
        ASSERT_GE(sock, 0);
        ::send(sock, first_bytes.data(), first_bytes.size(), MSG_NOSIGNAL);
        // The read returns as soon as the server closes; without a handshake deadline it would run
        // into the 60 seconds and report false.
        EXPECT_TRUE(closed_by_server(sock)) << first_bytes.size() << " bytes of a handshake";
        ::close(sock);
    }
}

TEST(ConnectionLayer, RequestsAreFramedAsTheyArrive) {
    ConnectionLimits limits;
    const BareServer server(limits, [](GuardedServer& routes) {
        // The third case below sends 4096 bytes against this 1024.
        routes.set_payload_max_length(1024);
        routes.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, "text/plain");
        });
    });
    struct Case {
        const char* what;
        std::string sent;
        int status;
        std::string body;
    };
    // The chunked case sends "hel" and "lo" in chunks of 3 and 2 and ends with a chunk of 0, so
    // the handler must see the same "hello" as with a stated length. The malformed head lacks the
    // colon after Host.
    const Case cases[] = {
        {"a body of stated length",
         "POST /echo HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\n\r\nhello", 200, "hello"},
        {"a chunked body",
         "POST /echo HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: "
         "chunked\r\n\r\n3\r\nhel\r\n2\r\nlo\r\n0\r\n\r\n",
         200, "hello"},
        {"a body larger than allowed",
         "POST /echo HTTP/1.1\r\nHost: a\r\nContent-Length: 4096\r\n\r\n" + std::string(4096, 'a'),
         413, "{\"error\":\"payload_too_large\"}"},
        {"a malformed head", "POST /echo HTTP/1.1\r\nHost a\r\n\r\n", 400,
         "{\"error\":\"invalid_request\"}"},
    };
    for (const auto& c : cases) {
        auto connection = server.open();
        ASSERT_TRUE(connection) << c.what;
        ASSERT_TRUE(connection->send(c.sent)) << c.what;
        EXPECT_EQ(connection->read_answer(), c.status) << c.what;
        EXPECT_EQ(body_of(connection->last_answer()), c.body) << c.what;
    }

    // A peer that waits for 100 Continue before its body gets it, then the answer.
    auto waiting = server.open();
    ASSERT_TRUE(waiting);
    ASSERT_TRUE(waiting->send(
        "POST /echo HTTP/1.1\r\nHost: a\r\nExpect: 100-continue\r\nContent-Length: 5\r\n\r\n"));
    // The interim answer is read as one of its own; the body is sent after it, and the final 200
    // comes as a second answer.
    EXPECT_EQ(waiting->read_answer(), 100);
    ASSERT_TRUE(waiting->send("hello"));
    EXPECT_EQ(waiting->read_answer(), 200);
    EXPECT_EQ(body_of(waiting->last_answer()), "hello");

    // Two requests in one write are answered in order on the same connection.
    auto pipelined = server.open();
    ASSERT_TRUE(pipelined);
    // The stated length of 3 ends the first body right where GET begins. A server that took a byte
    // too many or dropped what it had read ahead would spoil the second request.
    ASSERT_TRUE(pipelined->send(
        "POST /echo HTTP/1.1\r\nHost: a\r\nContent-Length: 3\r\n\r\noneGET /nowhere HTTP/1.1\r\n"
        "Host: a\r\n\r\n"));
    EXPECT_EQ(pipelined->read_answer(), 200);
    EXPECT_EQ(body_of(pipelined->last_answer()), "one");
    // The 404 is the proof that the second request was parsed whole and routed: its path has no
    // handler.
    EXPECT_EQ(pipelined->read_answer(), 404);
}

// A connection serves as many requests as its limit allows, says so in each answer, and says
// when it ends.
TEST(ConnectionLayer, AKeptAliveConnectionEndsAfterItsLimitOfRequests) {
    ConnectionLimits limits;
    // Both values show up in the answers: 7 seconds of idling as timeout=7 and 3 requests as
    // max=3.
    limits.keep_alive_requests = 3;
    limits.keep_alive_idle = 7s;
    const BareServer server(limits, [](GuardedServer& routes) {
        routes.Get("/quick", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("done", "text/plain");
        });
    });
    auto connection = server.open();
    ASSERT_TRUE(connection);
    // The header names the limit itself and does not count down, so both answers say max=3.
    for (int request = 1; request <= 2; ++request) {
        ASSERT_EQ(connection->get("/quick"), 200) << request;
        EXPECT_NE(connection->last_answer().find("\r\nKeep-Alive: timeout=7, max=3\r\n"),
                  std::string::npos)
            << connection->last_answer();
    }
    // The third request reaches the limit: it is still served, but its answer announces the end,
    // and a fourth on the same connection finds it closed.
    ASSERT_EQ(connection->get("/quick"), 200);
    EXPECT_NE(connection->last_answer().find("\r\nConnection: close\r\n"), std::string::npos)
        << connection->last_answer();
    EXPECT_EQ(connection->get("/quick"), 0);
}

TEST(ConnectionLayer, AFullLineOfWaitingRequestsIsAnsweredBusy) {
    ConnectionLimits limits;
    // One request in work and one in line fill the server, so the third must be refused.
    limits.workers = 1;
    limits.queued_requests = 1;
    std::promise<void> open_gate;
    // A shared future, since the handler waits on it through a reference and could be called more
    // than once. The gate and the counter are declared before the server and so outlive it.
    const std::shared_future<void> gate = open_gate.get_future().share();
    std::atomic<int> held{0};
    const BareServer server(limits, [&](GuardedServer& routes) {
        routes.Get("/held", [&](const httplib::Request&, httplib::Response& res) {
            // Counted before the wait, so the test can see that the worker is taken while it is
            // still held.
            ++held;
            gate.wait();
            res.set_content("done", "text/plain");
        });
        routes.Get("/quick", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("done", "text/plain");
        });
    });

    auto holder = server.open();
    ASSERT_TRUE(holder);
    ASSERT_TRUE(holder->send("GET /held HTTP/1.1\r\nHost: a\r\n\r\n"));
    // Sending the second and third request before the worker has taken the first would let the
    // first occupy the line, and the wrong requests would be refused.
    for (const auto until = Clock::now() + kPatience; held == 0 && Clock::now() < until;) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(held, 1) << "the only worker never took the first request";

    // The worker is busy: of two more requests one waits in the line of one, the other is
    // refused at once.
    auto first = server.open();
    auto second = server.open();
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->send("GET /quick HTTP/1.1\r\nHost: a\r\n\r\n"));
    ASSERT_TRUE(second->send("GET /quick HTTP/1.1\r\nHost: a\r\n\r\n"));
    // Which of the two reaches the server first is open, so both are read at once, each on a
    // thread of its own.
    auto first_status = std::async(std::launch::async, [&] { return first->read_answer(); });
    auto second_status = std::async(std::launch::async, [&] { return second->read_answer(); });
    testing::TlsConnection* refused = nullptr;
    // While the gate is shut the waiting request cannot be answered, so the first read to finish
    // must be the refused one.
    for (const auto until = Clock::now() + kPatience; !refused && Clock::now() < until;) {
        if (first_status.wait_for(10ms) == std::future_status::ready) refused = first.get();
        if (second_status.wait_for(10ms) == std::future_status::ready) refused = second.get();
    }
    ASSERT_TRUE(refused) << "neither request was refused while the worker was busy";
    // Bound by reference because a future's result can be taken once, and each is taken once
    // below.
    auto& refused_status = refused == first.get() ? first_status : second_status;
    auto& waiting_status = refused == first.get() ? second_status : first_status;
    EXPECT_EQ(refused_status.get(), 503);
    // Read after the status was taken from the future, when the reading thread is done with the
    // connection.
    const auto& answer = refused->last_answer();
    EXPECT_NE(answer.find("\r\nRetry-After: "), std::string::npos) << answer;
    EXPECT_EQ(body_of(answer), "{\"error\":\"busy\"}");

    // Lets the held handler finish, which frees the worker for the request in line; both must then
    // be answered normally.
    open_gate.set_value();
    EXPECT_EQ(waiting_status.get(), 200);
    EXPECT_EQ(holder->read_answer(), 200);
    // The refusal left the connection open for the next request.
    EXPECT_EQ(refused->get("/quick"), 200);
}

TEST(ConnectionLayer, AReaderTooSlowForTheAnswerIsCutOff) {
    ConnectionLimits limits;
    limits.io_timeout = 1s;
    // 16 MiB has to exceed what the socket buffers on both sides can take; otherwise the server
    // could finish writing although nobody reads, and the timeout would not come into play.
    constexpr std::size_t kAnswerBytes = 16 * 1024 * 1024;
    const BareServer server(limits, [](GuardedServer& routes) {
        routes.Get("/large", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(kAnswerBytes, 'a'), "application/octet-stream");
        });
    });
    // A small receive buffer, so that what the peer never reads cannot all sit in its kernel.
    const int sock = raw_connection(server.port(), 4096);
    ASSERT_GE(sock, 0);
    // A new client context does not verify certificates by default, so the server's test
    // certificate needs no setup here.
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL* ssl = SSL_new(context);
    // Does not hand over the descriptor: freeing the SSL object leaves the socket open, which is
    // why it is closed separately at the end.
    SSL_set_fd(ssl, sock);
    ASSERT_EQ(SSL_connect(ssl), 1);
    const std::string request = "GET /large HTTP/1.1\r\nHost: a\r\n\r\n";
    ASSERT_EQ(SSL_write(ssl, request.data(), static_cast<int>(request.size())),
              static_cast<int>(request.size()));

    // The peer reads nothing until the server has given up on it.
    tcp_info info{};
    // Watches the kernel's state of the connection instead of reading, because a read would drain
    // the buffer and let the server carry on. The state leaves ESTABLISHED when the server's close
    // or reset arrives.
    for (const auto until = Clock::now() + kPatience; Clock::now() < until;) {
        // Set anew in each round, since getsockopt overwrites it with the size it filled in.
        socklen_t length = sizeof info;
        ::getsockopt(sock, IPPROTO_TCP, TCP_INFO, &info, &length);
        if (info.tcpi_state != TCP_ESTABLISHED) break;
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_NE(info.tcpi_state, TCP_ESTABLISHED) << "the server kept waiting for the reader";
    std::size_t received = 0;
    char buffer[16 * 1024];
    // Collects what had arrived before the cut and stops at the first end or error.
    for (int n = 0; (n = SSL_read(ssl, buffer, sizeof buffer)) > 0;) {
        received += static_cast<std::size_t>(n);
    }
    // The count includes the response head, so a complete answer would come out above the body's
    // size; staying below it shows that the answer was cut short.
    EXPECT_LT(received, kAnswerBytes);
    SSL_free(ssl);
    SSL_CTX_free(context);
    ::close(sock);
}

TEST(ConnectionLayer, OneAddressCannotHoldMoreThanItsShareOfConnections) {
    ConnectionLimits limits;
    limits.connections_per_address = 3;
    // Long enough that no held connection is closed for idling and frees a place while the test
    // still counts on it.
    limits.keep_alive_idle = 300s;
    const BareServer server(limits, [](GuardedServer& routes) {
        routes.Get("/", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
    });
    std::vector<std::unique_ptr<testing::TlsConnection>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(server.open("127.0.0.1"));
        ASSERT_TRUE(held.back()) << "connection " << i;
        // A served request shows that the connection was really admitted, not just accepted by the
        // kernel.
        ASSERT_EQ(held.back()->get("/"), 200) << "connection " << i;
    }
    EXPECT_FALSE(server.open("127.0.0.1")) << "a fourth from the same address";
    auto other = server.open("127.0.0.2");
    ASSERT_TRUE(other) << "another address";
    EXPECT_EQ(other->get("/"), 200);

    // A connection given back makes room again, once the server has seen it close.
    held.pop_back();
    std::unique_ptr<testing::TlsConnection> again;
    // The close reaches the server a moment later, so a refusal is retried until the place is free
    // or the patience runs out.
    for (const auto until = Clock::now() + kPatience; !again && Clock::now() < until;) {
        again = server.open("127.0.0.1");
        if (!again) std::this_thread::sleep_for(50ms);
    }
    ASSERT_TRUE(again);
    EXPECT_EQ(again->get("/"), 200);
}

/// A server that trusts 127.0.0.9 as its load balancer and answers who it thinks asked.
BareServer behind_balancer(const ConnectionLimits& limits) {
    return BareServer(limits, [](GuardedServer& server) {
        // Trust goes to this one address, so a test picks its role by the source it connects from.
        server.trust_balancer(boost::asio::ip::make_address("127.0.0.9"));
        server.Get("/who", [](const httplib::Request& req, httplib::Response& res) {
            // Echoes the address and port as the handler sees them, which lets a test tell the
            // named client from the balancer.
            res.set_content(req.remote_addr + " " + std::to_string(req.remote_port), "text/plain");
        });
    });
}

// The balancer's line names the client; the server then treats the connection as that client's.
// A connection from the balancer without a proper line, or a line from anyone else, is refused.
TEST(ConnectionLayer, ABalancersConnectionsAreServedAsTheClientsItNames) {
    ConnectionLimits limits;
    limits.handshake_deadline = 2s;
    const auto server = behind_balancer(limits);
    struct Case {
        const char* what;
        const char* source;
        // Pieces sent in the clear ahead of the TLS handshake; an empty list goes straight to the
        // handshake.
        std::vector<std::string> before_tls;
        const char* answer;  // nullptr: refused
    };
    const Case cases[] = {
        {"a client over IPv4",
         "127.0.0.9",
         {"PROXY TCP4 203.0.113.7 127.0.0.1 51000 8443\r\n"},
         "203.0.113.7 51000"},
        {"a client over IPv6",
         "127.0.0.9",
         {"PROXY TCP6 2001:db8::7 ::1 40000 8443\r\n"},
         "2001:db8::7 40000"},
        {"a line in pieces",
         "127.0.0.9",
         {"PROXY TCP4 198.51", ".100.4 127.0.0.1 4", "43 8443\r\n"},
         "198.51.100.4 443"},
        {"the balancer's own check", "127.0.0.9", {"PROXY UNKNOWN\r\n"}, "127.0.0.9"},
        {"no line", "127.0.0.9", {}, nullptr},
        {"another protocol", "127.0.0.9", {"PROXY UDP4 203.0.113.7 127.0.0.1 1 2\r\n"}, nullptr},
        {"a name, not an address",
         "127.0.0.9",
         {"PROXY TCP4 client.example 127.0.0.1 1 2\r\n"},
         nullptr},
        {"an IPv6 address in a TCP4 line",
         "127.0.0.9",
         {"PROXY TCP4 ::1 127.0.0.1 1 2\r\n"},
         nullptr},
        {"a port out of range",
         "127.0.0.9",
         {"PROXY TCP4 203.0.113.7 127.0.0.1 70000 2\r\n"},
         nullptr},
        {"a missing field", "127.0.0.9", {"PROXY TCP4 203.0.113.7 127.0.0.1 1\r\n"}, nullptr},
        {"a line longer than the protocol allows",
         "127.0.0.9",
         {"PROXY " + std::string(200, 'x')},
         nullptr},
        {"a line that stops halfway", "127.0.0.9", {"PROXY TCP4 203.0.113.7"}, nullptr},
        {"a line from someone else",
         "127.0.0.1",
         {"PROXY TCP4 203.0.113.7 127.0.0.1 1 2\r\n"},
         nullptr},
    };
    for (const auto& c : cases) {
        auto connection = server.open(c.source, c.before_tls);
        if (!c.answer) {
            // A refusal shows as no connection at all, since the handshake does not complete.
            EXPECT_FALSE(connection) << c.what;
            continue;
        }
        ASSERT_TRUE(connection) << c.what;
        ASSERT_EQ(connection->get("/who"), 200) << c.what;
        // Compares the beginning only, because the balancer's own check expects an address without
        // the port, which the system picks.
        EXPECT_TRUE(body_of(connection->last_answer()).starts_with(c.answer)) << c.what;
    }
    // Anyone else is served as themselves.
    auto direct = server.open("127.0.0.1");
    ASSERT_TRUE(direct);
    ASSERT_EQ(direct->get("/who"), 200);
    EXPECT_TRUE(body_of(direct->last_answer()).starts_with("127.0.0.1 "));
}

// Each client behind the balancer has its own share of connections, and the balancer none of its
// own to run out of.
TEST(ConnectionLayer, EachClientBehindTheBalancerHasItsOwnShareOfConnections) {
    ConnectionLimits limits;
    limits.connections_per_address = 2;
    limits.keep_alive_idle = 300s;
    const auto server = behind_balancer(limits);
    // The port is the same for every client, since the share goes by address.
    const auto line = [](const char* client) {
        return std::vector<std::string>{"PROXY TCP4 " + std::string(client) +
                                        " 127.0.0.1 5000 8443\r\n"};
    };
    std::vector<std::unique_ptr<testing::TlsConnection>> held;
    for (const char* client : {"203.0.113.1", "203.0.113.1", "203.0.113.2", "203.0.113.2"}) {
        held.push_back(server.open("127.0.0.9", line(client)));
        ASSERT_TRUE(held.back()) << client;
        ASSERT_EQ(held.back()->get("/who"), 200) << client;
    }
    // The refusal follows from the client's two held connections, as the next client is still let
    // in through the same balancer.
    EXPECT_FALSE(server.open("127.0.0.9", line("203.0.113.1"))) << "a third for one client";
    auto other = server.open("127.0.0.9", line("203.0.113.3"));
    ASSERT_TRUE(other) << "another client";
    EXPECT_EQ(other->get("/who"), 200);
}

}  // namespace
}  // namespace meridel::platform
