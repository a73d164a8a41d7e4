#include "http/guarded_server.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/strand.hpp>
#include <thread>
#include <vector>

#include "http/answer_stream.hpp"
#include "http/direct_answer.hpp"

namespace meridel::platform {
namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

namespace {

std::size_t from_cores(std::size_t asked, std::size_t per_core, std::size_t least) {
    if (asked > 0) return asked;
    return std::max<std::size_t>(least,
                                 per_core * std::max(1U, std::thread::hardware_concurrency()));
}

/// Every held connection is a descriptor: the soft limit (often 1024) would refuse a crowd long
/// before the machine runs short.
void raise_descriptor_limit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace

GuardedServer::GuardedServer(const std::function<bool(SSL_CTX&)>& setup_tls,
                             ConnectionLimits limits)
    : limits_(limits),
      tls_(asio::ssl::context::tls_server),
      io_(std::make_unique<asio::io_context>()),
      addresses_(limits.connections_per_address),
      workers_(
          std::make_unique<WorkQueue>(from_cores(limits.workers, 2, 4), limits.queued_requests)) {
    tls_ready_ = setup_tls(*tls_.native_handle());
    // The library states these in every kept-alive answer's Keep-Alive field; its own defaults
    // (5 requests) would tell clients to give up a connection long before the layer does.
    set_keep_alive_max_count(limits.keep_alive_requests);
    set_keep_alive_timeout(limits.keep_alive_idle.count());
    answerer_ = [this](const Exchange& exchange) { return answer(exchange); };
    dispatcher_ = [this](std::function<void()> job) { return workers_->try_push(std::move(job)); };
}

GuardedServer::~GuardedServer() {
    stop_serving();
    workers_->stop();
    accept_retry_.reset();
    acceptor_.reset();
    // The connections still held by pending operations go with the context.
    io_.reset();
}

int GuardedServer::bind(const std::string& host, int port) {
    raise_descriptor_limit();
    error_code error;
    tcp::resolver resolver(*io_);
    const auto found = resolver.resolve(
        host, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service, error);
    if (error) return -1;
    for (const auto& entry : found) {
        tcp::acceptor acceptor(*io_);
        // Only SO_REUSEADDR: SO_REUSEPORT would let a second platform bind the same port and take
        // connections away from the first.
        if (acceptor.open(entry.endpoint().protocol(), error) ||
            acceptor.set_option(tcp::acceptor::reuse_address(true), error) ||
            acceptor.bind(entry.endpoint(), error) ||
            acceptor.listen(limits_.listen_backlog, error)) {
            continue;
        }
        const int bound = acceptor.local_endpoint(error).port();
        if (error) continue;
        acceptor_.emplace(std::move(acceptor));
        return bound;
    }
    return -1;
}

bool GuardedServer::serve() {
    if (!acceptor_ || !acceptor_->is_open()) return false;
    // The library ends a streamed answer early once this is no longer a socket.
    svr_sock_ = acceptor_->native_handle();
    accept();
    std::vector<std::thread> threads;
    const auto count = from_cores(limits_.network_threads, 1, 1);
    for (std::size_t i = 1; i < count; ++i) threads.emplace_back([this] { io_->run(); });
    io_->run();
    for (auto& thread : threads) thread.join();
    svr_sock_ = INVALID_SOCKET;
    return true;
}

void GuardedServer::stop_serving() { io_->stop(); }

void GuardedServer::answer_directly(DirectGet get) {
    if (!get) return;
    direct_ = [this, get = std::move(get)](const FramedRequest& request, const Endpoint& remote,
                                           bool last) {
        return platform::answer_directly(get, request, remote, limits_, last);
    };
}

void GuardedServer::accept() {
    acceptor_->async_accept(asio::make_strand(*io_), [this](error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        if (error) {
            // Out of descriptors or memory for a moment: try again shortly instead of spinning.
            accept_retry_.emplace(*io_, std::chrono::milliseconds(100));
            accept_retry_->async_wait([this](error_code waited) {
                if (!waited) accept();
            });
            return;
        }
        admit(std::move(socket));
        accept();
    });
}

void GuardedServer::admit(tcp::socket socket) {
    error_code error;
    const auto remote = socket.remote_endpoint(error);
    if (error) return;
    // The balancer's connections count against the clients they are for, once their line is read.
    const bool from_balancer = balancer_ && remote.address() == *balancer_;
    std::optional<AddressCounts::Ticket> ticket;
    if (!from_balancer) {
        auto admitted = addresses_.admit(remote.address().to_string());
        if (!admitted) return;
        ticket.emplace(std::move(*admitted));
    }
    // Small answers written in two TLS records would otherwise wait out the peer's delayed ACK.
    socket.set_option(tcp::no_delay(true), error);
    auto executor = socket.get_executor();
    auto connection = std::make_shared<PeerConnection>(
        std::move(socket), tls_, limits_, payload_max_length_, std::move(ticket),
        from_balancer ? &addresses_ : nullptr, answerer_, dispatcher_, direct_);
    asio::dispatch(executor, [connection] { connection->start(); });
}

Answer GuardedServer::answer(const Exchange& exchange) {
    AnswerStream stream(exchange);
    bool connection_closed = false;
    bool answered = false;
    try {
        answered =
            process_request(stream, exchange.last, connection_closed, [](httplib::Request&) {});
    } catch (...) {
        // The library answers a route's exception itself; anything else ends the connection.
        answered = false;
    }
    return Answer{stream.take_pieces(), !answered || connection_closed || exchange.last};
}

}  // namespace meridel::platform
