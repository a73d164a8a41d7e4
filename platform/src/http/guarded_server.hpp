#pragma once

#include <httplib.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "http/address_counts.hpp"
#include "http/connection_limits.hpp"
#include "http/peer_connection.hpp"
#include "http/router.hpp"
#include "http/work_queue.hpp"

namespace meridel::platform {

/// The HTTPS server: the library's request parsing and routing under an event-driven connection
/// layer. Connections cost no thread while they wait; each request, once whole, is answered on a
/// small pool of workers behind a bounded line. The library alone gives each connection a thread
/// for its whole life, so a few hundred idle or slow peers stopped it.
class GuardedServer final : public httplib::Server {
  public:
    GuardedServer(const std::function<bool(SSL_CTX&)>& setup_tls, ConnectionLimits limits);
    ~GuardedServer() override;
    GuardedServer(const GuardedServer&) = delete;
    GuardedServer& operator=(const GuardedServer&) = delete;

    /// False when the TLS set-up failed.
    [[nodiscard]] bool is_valid() const override { return tls_ready_; }

    /// Listens on `host` at `port` (0: a free one); the port, or -1 when it cannot be had.
    int bind(const std::string& host, int port);

    /// Serves on the bound port until `stop_serving`; at once when that came first.
    bool serve();
    /// Ends `serve`, also one that has not begun yet.
    void stop_serving();

    /// Connections from `balancer` begin with a line naming the client they are for (HAProxy's
    /// `send-proxy`), and are served as that client's: its address for every per-address limit
    /// and check, its own cap of connections. Without the line they are closed. Before `serve`.
    void trust_balancer(const boost::asio::ip::address& balancer) { balancer_ = balancer; }

    /// Answers the GETs that only `get` takes on the connections' own threads instead of
    /// through the library and a worker (see `answer_directly`). Before `serve` only.
    void answer_directly(DirectGet get);

  private:
    Answer answer(const Exchange& exchange);
    void accept();
    void admit(boost::asio::ip::tcp::socket socket);

    ConnectionLimits limits_;
    boost::asio::ssl::context tls_;
    bool tls_ready_ = false;
    std::unique_ptr<boost::asio::io_context> io_;
    std::optional<boost::asio::ip::tcp::acceptor> acceptor_;
    std::optional<boost::asio::steady_timer> accept_retry_;
    AddressCounts addresses_;
    std::optional<boost::asio::ip::address> balancer_;
    std::unique_ptr<WorkQueue> workers_;
    Answerer answerer_;
    Dispatcher dispatcher_;
    DirectAnswerer direct_;
};

}  // namespace meridel::platform
