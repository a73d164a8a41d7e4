#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>

namespace meridel::platform {

/// How much a connection may ask of the server before it is answered or dropped.
struct ConnectionLimits {
    /// Request line and header fields together; more answers 431 and closes the connection.
    std::size_t max_head_bytes = 32 * 1024;
    std::size_t max_header_fields = 100;
    /// The whole head must arrive within this time of the request's first byte (408 after).
    std::chrono::seconds head_deadline{10};
    /// The whole request, body included.
    std::chrono::seconds request_deadline{30};
    /// The longest wait for any single read or write.
    std::chrono::seconds io_timeout{5};
    /// An idle kept-alive connection is closed after this long.
    std::chrono::seconds keep_alive_idle{5};
    std::size_t keep_alive_requests = 100;
    /// Connections served at once; each holds a thread only while it is open.
    std::size_t connection_threads = 256;
};

/// The HTTPS server with the library's request parsing and routing, and its own connection
/// handling: the TLS handshake and every read and write bounded in time, the request head bounded
/// in size and time, idle connections closed. The library alone keeps reading header lines without
/// limit and lets a connection trickle its head forever while holding one of its few threads.
class GuardedServer final : public httplib::SSLServer {
  public:
    GuardedServer(const std::function<bool(SSL_CTX&)>& setup_tls, ConnectionLimits limits);

    /// Serves on the bound port until `stop_serving`; at once when that came first.
    bool serve();
    /// Ends `serve`, also one that has not begun to accept yet: the library's own stop does
    /// nothing before its accept loop runs, which left a server started and stopped at once
    /// serving forever.
    void stop_serving();

  private:
    bool process_and_close_socket(socket_t sock) override;

    ConnectionLimits limits_;
    std::mutex serving_mutex_;
    bool stop_requested_ = false;
    bool serving_ = false;
};

}  // namespace meridel::platform
