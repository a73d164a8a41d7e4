#pragma once

#include <openssl/ssl.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace meridel::platform::testing {

/// The client side of TLS to the platform, trusting only its certificate.
class TlsClientContext {
  public:
    explicit TlsClientContext(const std::filesystem::path& certificate);
    ~TlsClientContext();
    TlsClientContext(const TlsClientContext&) = delete;
    TlsClientContext& operator=(const TlsClientContext&) = delete;
    [[nodiscard]] SSL_CTX* get() const { return context_; }

  private:
    SSL_CTX* context_;
};

/// One TLS connection to a loopback port, driven the way a misbehaving or patient peer drives it:
/// held open without a request, fed a request head a line at a time, or used for plain requests.
/// Every read and write gives up after the timeout it was opened with.
class TlsConnection {
  public:
    /// Connects from `source` (any loopback address), sends `before_tls` as it is (each piece in
    /// a write of its own, as a load balancer's line may arrive), and completes the handshake;
    /// nothing when any of it fails in time.
    static std::unique_ptr<TlsConnection> open(const TlsClientContext& context, int port,
                                               std::chrono::milliseconds timeout,
                                               const char* source = "127.0.0.1",
                                               const std::vector<std::string>& before_tls = {});
    ~TlsConnection();
    TlsConnection(const TlsConnection&) = delete;
    TlsConnection& operator=(const TlsConnection&) = delete;

    bool send(std::string_view bytes);
    /// Reads one answer to its end (by its Content-Length, else to the close) and returns its
    /// status code, 0 when no whole answer arrived.
    int read_answer();
    /// The whole of the answer `read_answer` last read, head and body.
    [[nodiscard]] const std::string& last_answer() const { return last_answer_; }
    /// Sends a GET of `target` and reads its answer; the status code, 0 on failure.
    int get(const std::string& target, bool keep_alive = true);

  private:
    TlsConnection(int sock, SSL* ssl) : sock_(sock), ssl_(ssl) {}

    int sock_;
    SSL* ssl_;
    std::string pending_;
    std::string last_answer_;
};

}  // namespace meridel::platform::testing
