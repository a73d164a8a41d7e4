#include "http/guarded_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <thread>

namespace meridel::platform {
namespace {

using Clock = std::chrono::steady_clock;

void address_of(int sock, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int got = peer ? ::getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length)
                         : ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    if (got != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        port = ntohs(v6->sin6_port);
    }
    ip = text;
}

/// True when `sock` (or the TLS layer's buffer) has something to read within `wait`.
bool readable(SSL* ssl, int sock, std::chrono::milliseconds wait) {
    if (SSL_pending(ssl) > 0) return true;
    pollfd fd{sock, POLLIN, 0};
    const int ready = ::poll(&fd, 1, static_cast<int>(std::max<long long>(0, wait.count())));
    return ready > 0;
}

/// One TLS connection as the library reads and writes it, with the head of each request counted
/// and timed. A head that grows too large or too slow is answered here (431 or 408) and the
/// connection refuses everything after.
class GuardedStream final : public httplib::Stream {
  public:
    GuardedStream(SSL* ssl, int sock, const ConnectionLimits& limits)
        : ssl_(ssl), sock_(sock), limits_(limits) {}

    /// A new request begins: its head is counted and timed from here.
    void start_request() {
        in_head_ = true;
        head_bytes_ = 0;
        head_lines_ = 0;
        recent_ = 0;
        const auto now = Clock::now();
        head_deadline_ = now + limits_.head_deadline;
        request_deadline_ = now + limits_.request_deadline;
    }
    [[nodiscard]] bool refused() const { return refused_; }

    [[nodiscard]] bool is_readable() const override { return SSL_pending(ssl_) > 0; }
    [[nodiscard]] bool is_writable() const override {
        pollfd fd{sock_, POLLOUT, 0};
        return !refused_ && ::poll(&fd, 1, static_cast<int>(limits_.io_timeout.count() * 1000)) > 0;
    }

    ssize_t read(char* ptr, size_t size) override {
        if (refused_) return -1;
        const auto deadline = in_head_ ? head_deadline_ : request_deadline_;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::min(deadline - Clock::now(),
                     std::chrono::duration_cast<Clock::duration>(limits_.io_timeout)));
        if (!readable(ssl_, sock_, left)) {
            if (in_head_ && head_bytes_ > 0) refuse(408, "Request Timeout", "request_timeout");
            return -1;
        }
        const int n = SSL_read(ssl_, ptr, static_cast<int>(std::min<size_t>(size, 1 << 16)));
        if (n <= 0) return -1;
        if (in_head_) count_head(ptr, static_cast<size_t>(n));
        return refused_ ? -1 : n;
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (refused_) return -1;
        return write_all(ptr, size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        address_of(sock_, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        address_of(sock_, false, ip, port);
    }
    [[nodiscard]] socket_t socket() const override { return sock_; }

  private:
    ssize_t write_all(const char* ptr, size_t size) {
        size_t written = 0;
        while (written < size) {
            const int n = SSL_write(ssl_, ptr + written,
                                    static_cast<int>(std::min<size_t>(size - written, 1 << 16)));
            if (n <= 0) return -1;
            written += static_cast<size_t>(n);
        }
        return static_cast<ssize_t>(size);
    }

    void count_head(const char* bytes, size_t size) {
        for (size_t i = 0; i < size && in_head_; ++i) {
            recent_ = (recent_ << 8) | static_cast<unsigned char>(bytes[i]);
            ++head_bytes_;
            if ((recent_ & 0xFFFF) == 0x0D0A) ++head_lines_;
            if (recent_ == 0x0D0A0D0A) in_head_ = false;
        }
        if (in_head_ &&
            (head_bytes_ > limits_.max_head_bytes || head_lines_ > limits_.max_header_fields + 1)) {
            refuse(431, "Request Header Fields Too Large", "headers_too_large");
        }
    }

    void refuse(int status, const char* reason, const char* word) {
        const std::string body = std::string("{\"error\":\"") + word + "\"}";
        const std::string answer = "HTTP/1.1 " + std::to_string(status) + " " + reason +
                                   "\r\nContent-Type: application/json\r\nContent-Length: " +
                                   std::to_string(body.size()) +
                                   "\r\nConnection: close\r\nX-Content-Type-Options: nosniff"
                                   "\r\nCache-Control: no-store\r\n\r\n" +
                                   body;
        write_all(answer.data(), answer.size());
        refused_ = true;
    }

    SSL* ssl_;
    int sock_;
    const ConnectionLimits& limits_;
    bool in_head_ = false;
    bool refused_ = false;
    size_t head_bytes_ = 0;
    size_t head_lines_ = 0;
    std::uint32_t recent_ = 0;
    Clock::time_point head_deadline_{};
    Clock::time_point request_deadline_{};
};

/// After a refusal the peer may still be sending its head: what arrives is read and dropped for a
/// moment, so that closing does not reset the connection before the peer has read the answer.
void drain_before_close(int sock) {
    ::shutdown(sock, SHUT_WR);
    const auto until = Clock::now() + std::chrono::seconds(1);
    char sink[16 * 1024];
    while (Clock::now() < until) {
        pollfd fd{sock, POLLIN, 0};
        if (::poll(&fd, 1, 100) <= 0) break;
        if (::recv(sock, sink, sizeof sink, 0) <= 0) break;
    }
}

void set_io_timeout(int sock, std::chrono::seconds timeout) {
    timeval value{static_cast<time_t>(timeout.count()), 0};
    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &value, sizeof value);
    ::setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &value, sizeof value);
}

}  // namespace

GuardedServer::GuardedServer(const std::function<bool(SSL_CTX&)>& setup_tls,
                             ConnectionLimits limits)
    : httplib::SSLServer(setup_tls), limits_(limits) {
    const auto threads = limits_.connection_threads;
    new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    set_read_timeout(limits_.io_timeout.count());
    set_write_timeout(limits_.io_timeout.count());
    set_keep_alive_timeout(limits_.keep_alive_idle.count());
    set_keep_alive_max_count(limits_.keep_alive_requests);
}

bool GuardedServer::serve() {
    {
        const std::lock_guard lock(serving_mutex_);
        if (stop_requested_) return true;
        serving_ = true;
    }
    const bool served = listen_after_bind();
    const std::lock_guard lock(serving_mutex_);
    serving_ = false;
    return served;
}

void GuardedServer::stop_serving() {
    std::unique_lock lock(serving_mutex_);
    stop_requested_ = true;
    // Between `serving_` and the library marking itself running there is a moment in which its
    // stop would be lost: wait it out.
    while (serving_ && !is_running()) {
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        lock.lock();
    }
    lock.unlock();
    stop();
}

bool GuardedServer::process_and_close_socket(socket_t sock) {
    // Every blocking read and write of the handshake and of TLS records gives up in time, so a
    // peer that sends half a record cannot hold this thread.
    set_io_timeout(sock, limits_.io_timeout);
    SSL* ssl = SSL_new(ssl_context());
    bool served = false;
    if (ssl && SSL_set_fd(ssl, sock) == 1 && SSL_accept(ssl) == 1) {
        GuardedStream stream(ssl, sock, limits_);
        const auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(
            limits_.keep_alive_idle);
        for (std::size_t count = limits_.keep_alive_requests;
             count > 0 && svr_sock_ != INVALID_SOCKET && readable(ssl, sock, idle); --count) {
            stream.start_request();
            bool connection_closed = false;
            served = process_request(stream, count == 1, connection_closed,
                                     [ssl](httplib::Request& req) { req.ssl = ssl; });
            if (!served || connection_closed || stream.refused()) break;
        }
        if (stream.refused()) {
            drain_before_close(sock);
        } else if (served) {
            SSL_shutdown(ssl);
        }
    }
    if (ssl) SSL_free(ssl);
    ERR_clear_error();
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

}  // namespace meridel::platform
