/*
 * Opens TLS connections to a loopback port over blocking sockets and picks HTTP/1.1 answers out of
 * the byte stream by hand. TlsConnection::open makes the socket, sends any clear-text pieces,
 * completes the handshake and passes socket and SSL object to the new connection, which releases
 * both. Received bytes gather in pending_; read_answer cuts one answer from its front into
 * last_answer_ and leaves later bytes for the next call, so answers come out in the order the
 * server sent them.
 */
#include "support/tls_connection.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <thread>
#include <utility>

#include "core/text.hpp"

namespace meridel::platform::testing {

TlsClientContext::TlsClientContext(const std::filesystem::path& certificate)
    : context_(SSL_CTX_new(TLS_client_method())) {
    if (!context_ || SSL_CTX_load_verify_locations(context_, certificate.c_str(), nullptr) != 1) {
        throw std::runtime_error("cannot trust " + certificate.string());
    }
    // By default an OpenSSL client finishes the handshake even when the certificate does not
    // verify; this makes SSL_connect fail instead.
    SSL_CTX_set_verify(context_, SSL_VERIFY_PEER, nullptr);
}

TlsClientContext::~TlsClientContext() { SSL_CTX_free(context_); }

std::unique_ptr<TlsConnection> TlsConnection::open(const TlsClientContext& context, int port,
                                                   std::chrono::milliseconds timeout,
                                                   const char* source,
                                                   const std::vector<std::string>& before_tls) {
    const int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0) return nullptr;
    // 2500 ms becomes 2 s and 500000 µs. The limit holds for each socket call, not for a whole
    // answer, and zero would mean no limit.
    timeval limit{static_cast<time_t>(timeout.count() / 1000),
                  static_cast<suseconds_t>(timeout.count() % 1000 * 1000)};
    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    int yes = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    ::inet_pton(AF_INET, source, &from.sin_addr);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    SSL* ssl = nullptr;
    bool sent = ::bind(sock, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
                ::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    for (const auto& piece : before_tls) {
        if (!sent) break;
        // A pause between pieces, so that each arrives on its own.
        if (&piece != &before_tls.front())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sent = ::send(sock, piece.data(), piece.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(piece.size());
    }
    if (sent) ssl = SSL_new(context.get());
    // The host must be set before SSL_connect, because the certificate's name is checked during
    // the handshake.
    if (ssl && SSL_set_fd(ssl, sock) == 1 && SSL_set1_host(ssl, "127.0.0.1") == 1 &&
        SSL_connect(ssl) == 1) {
        return std::unique_ptr<TlsConnection>(new TlsConnection(sock, ssl));
    }
    // SSL_set_fd leaves the descriptor with the caller, so freeing the SSL object does not close
    // the socket.
    if (ssl) SSL_free(ssl);
    ::close(sock);
    return nullptr;
}

TlsConnection::~TlsConnection() {
    SSL_free(ssl_);
    ::close(sock_);
}

bool TlsConnection::send(std::string_view bytes) {
    // Writes of at most 16384 bytes keep the length within an int: 40000 bytes go as 16384, 16384
    // and 7232. On false, earlier parts may already be sent.
    while (!bytes.empty()) {
        const int n = SSL_write(ssl_, bytes.data(),
                                static_cast<int>(std::min<std::size_t>(bytes.size(), 1 << 14)));
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

int TlsConnection::read_answer() {
    char buffer[16 * 1024];
    const auto fill = [&] {
        const int n = SSL_read(ssl_, buffer, sizeof buffer);
        if (n <= 0) return false;
        pending_.append(buffer, static_cast<std::size_t>(n));
        return true;
    };
    std::size_t head_end = 0;
    // Searches before reading, since an earlier call may have left the next answer here already.
    while ((head_end = pending_.find("\r\n\r\n")) == std::string::npos) {
        if (!fill()) return 0;
    }
    const std::string head = lower_case(pending_.substr(0, head_end));
    int status = 0;
    if (head.rfind("http/1.1 ", 0) == 0) {
        std::from_chars(head.data() + 9, head.data() + head.size(), status);
    }
    // The leading line break keeps a name such as x-content-length from matching.
    const auto length_at = head.find("\r\ncontent-length:");
    // These never have a body, whatever their head says.
    if (status / 100 == 1 || status == 204 || status == 304) {
        last_answer_ = pending_.substr(0, head_end + 4);
        pending_.erase(0, head_end + 4);
        return status;
    }
    if (length_at == std::string::npos) {
        while (fill()) {
        }
        last_answer_ = std::exchange(pending_, {});
        return status;
    }
    std::size_t length = 0;
    const char* digits = head.data() + length_at + 17;
    while (*digits == ' ') ++digits;
    std::from_chars(digits, head.data() + head.size(), length);
    // A head_end of 100 and a length of 20 give 124, the 4 being the blank line that ends the
    // head. Bytes beyond that belong to the next answer.
    const std::size_t answer_size = head_end + 4 + length;
    while (pending_.size() < answer_size) {
        if (!fill()) return 0;
    }
    last_answer_ = pending_.substr(0, answer_size);
    pending_.erase(0, answer_size);
    return status;
}

int TlsConnection::get(const std::string& target, bool keep_alive) {
    const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: " +
                                (keep_alive ? "keep-alive" : "close") + "\r\n\r\n";
    return send(request) ? read_answer() : 0;
}

}  // namespace meridel::platform::testing
