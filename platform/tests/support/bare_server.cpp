/*
 * Runs a GuardedServer without the platform above it. The constructor takes a certificate and key
 * from a fresh data folder, binds, and serves on a background thread until the destructor stops
 * it; open connects with a client context made from the same certificate.
 */
#include "support/bare_server.hpp"

#include <chrono>
#include <stdexcept>

#include "app/data_folder.hpp"
#include "crypto/tls_certificate.hpp"

namespace meridel::platform::testing {

BareServer::BareServer(const ConnectionLimits& limits,
                       const std::function<void(GuardedServer&)>& routes) {
    auto data = open_data_folder(folder_.path() / "data");
    if (!data) throw std::runtime_error(data.failure().detail);
    certificate_ = data->folder.tls_certificate();
    const std::string certificate = data->secrets.tls_certificate_pem;
    const std::string key = data->secrets.tls_key_pem;
    server_ = std::make_unique<GuardedServer>(
        [&](SSL_CTX& context) { return configure_tls_context(context, certificate, key); }, limits);
    // Routes are added before the server binds, so no request can arrive while some are still
    // absent.
    routes(*server_);
    // Port 0 lets the system choose a free port, and bind returns the chosen one.
    port_ = server_->bind("127.0.0.1", 0);
    if (port_ <= 0) throw std::runtime_error("cannot bind");
    tls_ = std::make_unique<TlsClientContext>(certificate_);
    // Started last, so an exception thrown above leaves no running thread behind.
    thread_ = std::thread([this] { server_->serve(); });
}

BareServer::~BareServer() {
    server_->stop_serving();
    thread_.join();
}

std::unique_ptr<TlsConnection> BareServer::open(const char* source,
                                                const std::vector<std::string>& before_tls) const {
    return TlsConnection::open(*tls_, port_, std::chrono::minutes(1), source, before_tls);
}

}  // namespace meridel::platform::testing
