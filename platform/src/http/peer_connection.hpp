#pragma once

#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "http/address_counts.hpp"
#include "http/connection_limits.hpp"
#include "http/exchange.hpp"

namespace meridel::platform {

using FramedRequest = boost::beast::http::request<boost::beast::http::string_body>;

/// Answers one framed request; runs on a worker thread.
using Answerer = std::function<Answer(const Exchange&)>;
/// Answers a request at once on the connection's thread, or leaves it to a worker (nothing);
/// `last` is the connection's last request.
using DirectAnswerer =
    std::function<std::optional<Answer>(const FramedRequest&, const Endpoint& remote, bool last)>;
/// Hands a job to a worker; false when none can take it soon enough.
using Dispatcher = std::function<bool(std::function<void()>)>;

/// One accepted TCP connection, from the TLS handshake to the close. It holds no thread while it
/// waits: every step is an asynchronous operation with its own deadline (handshake, idle
/// keep-alive, request head, whole request, each chunk of the answer). Requests are framed here
/// and answered by a worker; the answer is written back from here.
class PeerConnection : public std::enable_shared_from_this<PeerConnection> {
  public:
    using Socket = boost::asio::ip::tcp::socket;

    /// A connection from a trusted load balancer has no `ticket` but the `counts` that admit the
    /// client its first line names (see `ProxyLine`); any other has its own ticket.
    PeerConnection(Socket socket, boost::asio::ssl::context& tls, const ConnectionLimits& limits,
                   std::size_t max_body_bytes, std::optional<AddressCounts::Ticket> ticket,
                   AddressCounts* counts, const Answerer& answerer, const Dispatcher& dispatcher,
                   const DirectAnswerer& direct);

    void start();

  private:
    using Clock = std::chrono::steady_clock;
    using Parser = boost::beast::http::request_parser<FramedRequest::body_type>;
    enum class Phase { proxy_line, handshake, idle, head, body, answering, writing, closing };

    void await_proxy_line();
    void on_proxy_bytes(boost::system::error_code error);
    void handshake();
    void on_handshake(boost::system::error_code error);
    void start_request();
    void read_more();
    void on_read(boost::system::error_code error);
    void on_head();
    void dispatch();
    void write_answer(Answer answer);
    void write_next();
    void on_written(boost::system::error_code error, std::size_t bytes);
    /// Answers with a plain JSON error and closes, leaving the peer time to read it.
    void refuse(int status, const char* reason, const char* word);
    void drain();
    void drain_more();
    void finish();
    /// `reset` drops whatever is still queued for the peer.
    void close(bool reset = false);

    /// When `deadline` passes, the pending operation is cancelled and `deadline_passed_` set.
    void arm(Clock::time_point deadline);
    void disarm();

    boost::asio::ssl::stream<Socket> stream_;
    boost::asio::steady_timer timer_;
    const ConnectionLimits& limits_;
    std::size_t max_body_bytes_;
    std::optional<AddressCounts::Ticket> ticket_;
    /// Set while the balancer's line naming the client is awaited.
    AddressCounts* counts_;
    std::string proxy_line_;
    const Answerer& answerer_;
    const Dispatcher& dispatcher_;
    const DirectAnswerer& direct_;
    Endpoint remote_;
    Endpoint local_;

    Phase phase_ = Phase::handshake;
    bool deadline_passed_ = false;
    std::uint64_t deadline_generation_ = 0;
    std::size_t served_ = 0;
    boost::beast::flat_buffer buffer_;
    std::optional<Parser> parser_;
    Clock::time_point request_began_{};
    Answer answer_;
    std::size_t piece_ = 0;
    std::size_t piece_offset_ = 0;
    bool close_after_ = false;
    std::shared_ptr<std::string> own_answer_;
    std::array<char, 4096> sink_{};
};

}  // namespace meridel::platform
