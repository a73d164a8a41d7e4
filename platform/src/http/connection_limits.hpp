#pragma once

#include <chrono>
#include <cstddef>

namespace meridel::platform {

/// How much a connection may ask of the server before it is answered or dropped, and how much
/// work the server takes on at once.
struct ConnectionLimits {
    /// Request line and header fields together; more answers 431 and closes the connection.
    std::size_t max_head_bytes = 32 * 1024;
    std::size_t max_header_fields = 100;
    /// The TLS handshake must be over within this time of the connection's accept.
    std::chrono::seconds handshake_deadline{10};
    /// The whole head must arrive within this time of the request's first byte (408 after).
    std::chrono::seconds head_deadline{10};
    /// The whole request, body included, from its first byte (408 after).
    std::chrono::seconds request_deadline{30};
    /// The longest wait for any `send_chunk_bytes` of an answer to be taken by the peer: the
    /// slowest reader served, below which the connection is cut.
    std::chrono::seconds io_timeout{5};
    std::size_t send_chunk_bytes = 64 * 1024;
    /// An idle kept-alive connection is closed after this long.
    std::chrono::seconds keep_alive_idle{5};
    std::size_t keep_alive_requests = 100;
    /// Connections one peer address may hold open at once; more are closed on accept.
    std::size_t connections_per_address = 512;
    /// Connections waiting to be accepted (the kernel caps it at its own somaxconn).
    int listen_backlog = 4096;
    /// Threads that run the routes; 0 picks a number from the machine's cores.
    std::size_t workers = 0;
    /// Requests waiting for a worker; one more is answered 503 with Retry-After.
    std::size_t queued_requests = 256;
    /// Threads that accept, handshake, read and write; 0 picks a number from the machine's cores.
    std::size_t network_threads = 0;
};

}  // namespace meridel::platform
