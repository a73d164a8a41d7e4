/*
 * Drives one accepted TLS connection as a chain of asynchronous steps: an optional PROXY line, the
 * handshake, then a loop that reads a request, has it answered and writes the answer out in
 * chunks. Each completion handler starts the next step and holds a shared pointer to the
 * connection, so the object lives while an operation or a worker's job is outstanding. A single
 * timer is set anew as the steps change; when it fires, it cancels the socket's operation and
 * leaves a flag that tells the handler why. Workers get a copy of the request, and their answer is
 * posted back to the connection's executor.
 */
#include "http/peer_connection.hpp"

#include <sys/socket.h>

#include <algorithm>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <cerrno>
#include <iterator>
#include <memory>
#include <string>

#include "http/proxy_line.hpp"

namespace meridel::platform {
namespace asio = boost::asio;
namespace http = boost::beast::http;
using error_code = boost::system::error_code;

namespace {

// Bounds the whole drain, however often the peer sends more.
constexpr auto kDrainTime = std::chrono::seconds(1);
constexpr std::size_t kFirstRead = 16 * 1024;
/// The most one TLS record carries.
constexpr std::size_t kRecordBytes = 16 * 1024;

Endpoint endpoint_of(const asio::ip::tcp::endpoint& endpoint) {
    return Endpoint{endpoint.address().to_string(), endpoint.port()};
}

/// An answer the connection gives on its own, in the same shape as the routes' errors.
std::string plain_answer(int status, std::string_view reason, std::string_view word, bool close) {
    // `word` goes into the JSON unescaped, so it must be text that needs no escaping. For "busy"
    // the body is 16 bytes, and that count becomes the Content-Length.
    const std::string body = "{\"error\":\"" + std::string(word) + "\"}";
    std::string answer =
        "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
        "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\nX-Content-Type-Options: nosniff\r\nCache-Control: no-store\r\n";
    if (status == 503) answer += "Retry-After: 1\r\n";
    answer += close ? "Connection: close\r\n\r\n" : "\r\n";
    return answer + body;
}

/// The request as the library reads it: the fields as they came, less the framing the
/// connection has already undone (chunks, an expectation of 100 Continue), with the body's
/// length stated.
std::string request_text(const http::request<http::string_body>& message) {
    std::string text;
    text.reserve(message.body().size() + 1024);
    text.append(message.method_string()).append(" ").append(message.target());
    text.append(message.version() == 10 ? " HTTP/1.0\r\n" : " HTTP/1.1\r\n");
    // Remembers that the client stated a body, even an empty one: a POST with "Content-Length: 0"
    // keeps that field, while a GET without framing gets none. A chunked "hello" loses
    // Transfer-Encoding and gains "Content-Length: 5".
    bool framed = false;
    for (const auto& field : message) {
        const auto name = field.name();
        if (name == http::field::content_length || name == http::field::transfer_encoding) {
            framed = true;
            continue;
        }
        if (name == http::field::expect) continue;
        text.append(field.name_string()).append(": ").append(field.value()).append("\r\n");
    }
    if (framed || !message.body().empty()) {
        text.append("Content-Length: ").append(std::to_string(message.body().size()));
        text.append("\r\n");
    }
    text.append("\r\n").append(message.body());
    return text;
}

/// The answer with its head and the start of its body in one piece of up to a TLS record:
/// written apart, a head and a lent body would each go out as a record and a send of their own.
Answer packed(Answer answer) {
    auto& pieces = answer.pieces;
    // A lone piece, or a first piece that already fills a record, gains nothing from copying.
    if (pieces.size() < 2 || pieces.front().bytes.size() >= kRecordBytes) return answer;
    auto first = std::make_shared<std::string>();
    first->reserve(kRecordBytes);
    std::size_t whole = 0;
    // `whole` counts the pieces used up entirely. With a head of 300 bytes and a body of 100000,
    // the head is taken whole and 16084 bytes of the body fill the record; the loop breaks with
    // `whole` at 1, so only the head is erased and the body's other 83916 bytes stay lent.
    for (; whole < pieces.size() && first->size() < kRecordBytes; ++whole) {
        auto& piece = pieces[whole];
        const auto taken = std::min(kRecordBytes - first->size(), piece.bytes.size());
        first->append(piece.bytes.substr(0, taken));
        piece.bytes.remove_prefix(taken);
        if (!piece.bytes.empty()) break;
    }
    pieces.erase(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(whole));
    // The view is taken before `first` is moved from. Moving the pointer leaves the string where
    // it is, so the view stays valid under its new owner.
    const std::string_view bytes(*first);
    pieces.insert(pieces.begin(), SharedBytes{std::move(first), bytes});
    return answer;
}

bool expects_continue(const http::request<http::string_body>& message) {
    const auto value = message[http::field::expect];
    return value.size() == 12 && boost::beast::iequals(value, "100-continue");
}

}  // namespace

// The limits and the three callables are kept by reference and must outlive the connection. The
// buffer's ceiling leaves room for the largest head and body plus one first read.
PeerConnection::PeerConnection(Socket socket, asio::ssl::context& tls,
                               const ConnectionLimits& limits, std::size_t max_body_bytes,
                               std::optional<AddressCounts::Ticket> ticket, AddressCounts* counts,
                               const Answerer& answerer, const Dispatcher& dispatcher,
                               const DirectAnswerer& direct)
    : stream_(std::move(socket), tls),
      timer_(stream_.get_executor()),
      limits_(limits),
      max_body_bytes_(max_body_bytes),
      ticket_(std::move(ticket)),
      counts_(counts),
      answerer_(answerer),
      dispatcher_(dispatcher),
      direct_(direct),
      buffer_(limits.max_head_bytes + max_body_bytes + 16 * 1024) {
    error_code ignored;
    remote_ = endpoint_of(stream_.lowest_layer().remote_endpoint(ignored));
    local_ = endpoint_of(stream_.lowest_layer().local_endpoint(ignored));
}

// A shared pointer must own the connection before this is called, since the first step uses
// shared_from_this(). The deadline set here covers the proxy line and the handshake together:
// neither step arms its own.
void PeerConnection::start() {
    arm(Clock::now() + limits_.handshake_deadline);
    if (counts_) return await_proxy_line();
    handshake();
}

void PeerConnection::await_proxy_line() {
    phase_ = Phase::proxy_line;
    stream_.lowest_layer().async_wait(
        Socket::wait_read,
        [self = shared_from_this()](error_code error) { self->on_proxy_bytes(error); });
}

void PeerConnection::on_proxy_bytes(error_code error) {
    if (error) return close();
    // The line is looked at where it waits and only the line is taken: what follows is the
    // client's TLS handshake. Bytes before a line end are all the line's, so they are taken at
    // once, and the wait for the rest does not find them again.
    auto& socket = stream_.lowest_layer();
    std::array<char, kLongestProxyLine> bytes{};
    // Never zero: read_proxy_line calls 107 bytes without a CR LF malformed, so such a line has
    // closed the connection before another peek.
    const auto room = kLongestProxyLine - proxy_line_.size();
    const auto peeked = ::recv(socket.native_handle(), bytes.data(), room, MSG_PEEK | MSG_DONTWAIT);
    if (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return await_proxy_line();
    if (peeked <= 0) return close();
    const std::string_view seen(bytes.data(), static_cast<std::size_t>(peeked));
    const auto line_end = seen.find('\n');
    const auto take = line_end == std::string_view::npos ? seen.size() : line_end + 1;
    if (::recv(socket.native_handle(), bytes.data(), take, MSG_DONTWAIT) !=
        static_cast<ssize_t>(take)) {
        return close();
    }
    proxy_line_.append(bytes.data(), take);
    ProxyLine line;
    const auto read = read_proxy_line(proxy_line_, line);
    if (read == ProxyLineRead::malformed) return close();
    if (read == ProxyLineRead::incomplete) {
        // A line feed has been taken, yet there is no CR LF: the line ended in a bare LF. Waiting
        // for more would take the bytes after it, which belong to TLS, as part of the line.
        if (line_end != std::string_view::npos) return close();
        return await_proxy_line();
    }
    // With a named client, its address replaces the balancer's and it must be admitted under its
    // own count; the ticket is then held as a member. For "PROXY UNKNOWN" the balancer's address
    // stays and no ticket is taken.
    if (line.client) {
        remote_ = *line.client;
        auto admitted = counts_->admit(remote_.ip);
        if (!admitted) return close();
        ticket_.emplace(std::move(*admitted));
    }
    counts_ = nullptr;
    handshake();
}

void PeerConnection::handshake() {
    phase_ = Phase::handshake;
    stream_.async_handshake(
        asio::ssl::stream_base::server,
        [self = shared_from_this()](error_code error) { self->on_handshake(error); });
}

void PeerConnection::on_handshake(error_code error) {
    if (error) return close();
    start_request();
}

void PeerConnection::start_request() {
    // A parser serves one message, so each request gets a new one. The buffer is kept, as it may
    // already hold the start of the next request.
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(limits_.max_head_bytes));
    parser_->body_limit(max_body_bytes_);
    deadline_passed_ = false;
    if (buffer_.size() > 0) {
        // The peer sent its next request before this answer was out.
        phase_ = Phase::head;
        request_began_ = Clock::now();
        arm(request_began_ + limits_.head_deadline);
        return read_more();
    }
    phase_ = Phase::idle;
    arm(Clock::now() + limits_.keep_alive_idle);
    // The parser reads on until a head is whole, so the first byte is awaited here: from it on,
    // the head deadline applies instead of the idle one.
    stream_.async_read_some(buffer_.prepare(kFirstRead),
                            [self = shared_from_this()](error_code error, std::size_t bytes) {
                                self->buffer_.commit(bytes);
                                // The phase is still idle here, so an error or a passed deadline
                                // ends in a plain close: the peer has asked nothing that needs an
                                // answer.
                                if (error) return self->on_read(error);
                                self->phase_ = Phase::head;
                                self->request_began_ = Clock::now();
                                self->arm(self->request_began_ + self->limits_.head_deadline);
                                self->read_more();
                            });
}

void PeerConnection::read_more() {
    http::async_read_some(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](error_code error, std::size_t) { self->on_read(error); });
}

void PeerConnection::on_read(error_code error) {
    if (error) {
        if (error == http::error::header_limit) {
            return refuse(431, "Request Header Fields Too Large", "headers_too_large");
        }
        if (error == http::error::body_limit || error == http::error::buffer_overflow) {
            return refuse(413, "Payload Too Large", "payload_too_large");
        }
        // The timer shows up as a cancelled operation, so this flag is what tells a timeout from a
        // broken connection.
        if (deadline_passed_) {
            if (phase_ == Phase::idle) return close();
            return refuse(408, "Request Timeout", "request_timeout");
        }
        // What is left of the library's HTTP errors is a request that does not parse. End of
        // stream and a partial message mean that the peer stopped sending, and socket or TLS
        // errors belong to other categories; those close without an answer.
        if (error.category() == http::make_error_code(http::error::bad_method).category() &&
            error != http::error::end_of_stream && error != http::error::partial_message) {
            return refuse(400, "Bad Request", "invalid_request");
        }
        return close();
    }
    // The phase keeps on_head to one run per request: it moves on to the body there, and later
    // reads go straight to the check for a whole request.
    if (phase_ == Phase::head && parser_->is_header_done()) {
        on_head();
        return;
    }
    if (parser_->is_done()) return dispatch();
    read_more();
}

void PeerConnection::on_head() {
    const auto& message = parser_->get();
    if (static_cast<std::size_t>(std::distance(message.begin(), message.end())) >
        limits_.max_header_fields) {
        return refuse(431, "Request Header Fields Too Large", "headers_too_large");
    }
    phase_ = Phase::body;
    // Counted from the request's first byte, not from the end of the head, so a slow head uses up
    // time the body would have had.
    arm(request_began_ + limits_.request_deadline);
    if (parser_->is_done()) return dispatch();
    // The client may hold its body back until it is told to go on, so reading resumes only once
    // the interim answer is written. A request that is already whole needs none.
    if (!expects_continue(message)) return read_more();
    static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    asio::async_write(stream_, asio::buffer(kContinue.data(), kContinue.size()),
                      [self = shared_from_this()](error_code error, std::size_t) {
                          if (error) return self->close();
                          self->read_more();
                      });
}

void PeerConnection::dispatch() {
    // The parser checks its head limit only while a head is incomplete: one that arrived whole
    // is measured here.
    const auto& message = parser_->get();
    std::size_t fields = 0;
    // The 12 stands for two spaces, the version and CR LF, the 4 below for a field's ": " and CR
    // LF. "GET / HTTP/1.1" counts 3 + 1 + 12 = 16, and "Host: a" adds 4 + 1 + 4 = 9.
    std::size_t head_bytes = message.method_string().size() + message.target().size() + 12;
    for (const auto& field : message) {
        ++fields;
        head_bytes += field.name_string().size() + field.value().size() + 4;
    }
    if (fields > limits_.max_header_fields || head_bytes > limits_.max_head_bytes) {
        return refuse(431, "Request Header Fields Too Large", "headers_too_large");
    }
    phase_ = Phase::answering;
    // No deadline runs while the answer is being made; the next one is set when its first chunk is
    // written.
    disarm();
    // With a limit of 100, the request that finds 99 served is the last. This only informs whoever
    // answers: the connection closes by the answer's own `close`.
    const bool last = served_ + 1 >= limits_.keep_alive_requests;
    if (direct_) {
        if (auto answer = direct_(parser_->get(), remote_, last)) {
            // The request is destroyed before the answer is written, so a direct answer's pieces
            // must not point into it.
            parser_.reset();
            return write_answer(std::move(*answer));
        }
    }
    // The text is copied out before the parser goes. The exchange is shared because std::function
    // needs a job that can be copied.
    auto exchange =
        std::make_shared<Exchange>(Exchange{request_text(parser_->get()), remote_, local_, last});
    parser_.reset();
    auto executor = stream_.get_executor();
    const bool taken = dispatcher_([self = shared_from_this(), exchange, executor] {
        auto answer = self->answerer_(*exchange);
        // Stream, timer and phase are used without a lock, so the worker must not touch them: the
        // answer goes back to the connection's executor first.
        asio::post(executor, [self, answer = std::move(answer)]() mutable {
            self->write_answer(std::move(answer));
        });
    });
    // With no worker to take the job, the connection answers 503 itself and, unless this was its
    // last request, stays open for another try.
    if (!taken) {
        own_answer_ =
            std::make_shared<std::string>(plain_answer(503, "Service Unavailable", "busy", last));
        write_answer(Answer{{SharedBytes{own_answer_, *own_answer_}}, last});
    }
}

void PeerConnection::write_answer(Answer answer) {
    phase_ = Phase::writing;
    answer_ = packed(std::move(answer));
    close_after_ = answer_.close;
    piece_ = 0;
    piece_offset_ = 0;
    write_next();
}

void PeerConnection::write_next() {
    // Steps over pieces that are written out, and over empty ones, which have nothing to send.
    while (piece_ < answer_.pieces.size() && piece_offset_ == answer_.pieces[piece_].bytes.size()) {
        ++piece_;
        piece_offset_ = 0;
    }
    if (piece_ == answer_.pieces.size()) {
        // Lets go of lent bytes now rather than at the next answer, which may be a whole idle
        // period away.
        answer_ = {};
        ++served_;
        if (close_after_) return finish();
        return start_request();
    }
    const auto& bytes = answer_.pieces[piece_].bytes;
    // With a limit of 16 KiB, a piece of 40 KiB goes out as 16, 16 and 8, each with a fresh
    // `io_timeout`. The limit must be above zero, or the offset would never advance.
    const auto chunk = std::min(limits_.send_chunk_bytes, bytes.size() - piece_offset_);
    arm(Clock::now() + limits_.io_timeout);
    asio::async_write(stream_, asio::buffer(bytes.data() + piece_offset_, chunk),
                      [self = shared_from_this()](error_code error, std::size_t written) {
                          self->on_written(error, written);
                      });
}

void PeerConnection::on_written(error_code error, std::size_t bytes) {
    // A peer that takes less than a chunk per `io_timeout` is cut off here, with a reset: a
    // graceful close would leave the unsent answer queued in the kernel for it.
    if (error) return close(deadline_passed_);
    piece_offset_ += bytes;
    write_next();
}

void PeerConnection::refuse(int status, const char* reason, const char* word) {
    phase_ = Phase::closing;
    parser_.reset();
    // Kept in a member because the write still reads the text after this function has returned.
    own_answer_ = std::make_shared<std::string>(plain_answer(status, reason, word, true));
    deadline_passed_ = false;
    arm(Clock::now() + limits_.io_timeout);
    asio::async_write(stream_, asio::buffer(*own_answer_),
                      [self = shared_from_this()](error_code error, std::size_t) {
                          if (error) return self->close();
                          self->drain();
                      });
}

void PeerConnection::drain() {
    // The peer may still be sending its head: what arrives is read and dropped for a moment, so
    // that closing does not reset the connection before the peer has read the answer.
    error_code ignored;
    stream_.lowest_layer().shutdown(Socket::shutdown_send, ignored);
    deadline_passed_ = false;
    arm(Clock::now() + kDrainTime);
    drain_more();
}

void PeerConnection::drain_more() {
    stream_.next_layer().async_read_some(
        asio::buffer(sink_), [self = shared_from_this()](error_code error, std::size_t) {
            // Cancelling reaches only a read that is still pending. One that finished just before
            // the timer fired reports no error, and without the flag the loop would go on with no
            // timer.
            if (error || self->deadline_passed_) return self->close();
            self->drain_more();
        });
}

void PeerConnection::finish() {
    phase_ = Phase::closing;
    arm(Clock::now() + limits_.io_timeout);
    // Waits for the peer's TLS close as well as sending its own, bounded by the deadline just set.
    // The socket is closed whatever the outcome.
    stream_.async_shutdown([self = shared_from_this()](error_code) { self->close(); });
}

void PeerConnection::close(bool reset) {
    disarm();
    error_code ignored;
    // Lingering for zero seconds makes the close discard unsent data and send a reset.
    if (reset) stream_.lowest_layer().set_option(Socket::linger(true, 0), ignored);
    stream_.lowest_layer().shutdown(Socket::shutdown_both, ignored);
    stream_.lowest_layer().close(ignored);
}

void PeerConnection::arm(Clock::time_point deadline) {
    timer_.expires_at(deadline);
    timer_.async_wait(
        [self = shared_from_this(), generation = ++deadline_generation_](error_code error) {
            // Setting a new expiry cancels the old wait, but a handler already queued still
            // arrives without an error. Its older generation number shows that it no longer
            // counts, so it cannot cancel the step that followed.
            if (error || generation != self->deadline_generation_) return;
            self->deadline_passed_ = true;
            error_code ignored;
            self->stream_.lowest_layer().cancel(ignored);
        });
}

void PeerConnection::disarm() {
    // Cancelling alone would miss a handler that is already queued; the new number makes it return
    // without effect.
    ++deadline_generation_;
    timer_.cancel();
}

}  // namespace meridel::platform
