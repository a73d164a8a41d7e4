#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "http/guarded_server.hpp"
#include "support/test_platform.hpp"
#include "support/tls_connection.hpp"

namespace meridel::platform::testing {

/// The connection layer alone, with the limits and routes a test gives it, on a free loopback
/// port, serving with a fresh data folder's certificate.
class BareServer {
  public:
    BareServer(const ConnectionLimits& limits, const std::function<void(GuardedServer&)>& routes);
    ~BareServer();
    BareServer(const BareServer&) = delete;
    BareServer& operator=(const BareServer&) = delete;

    [[nodiscard]] int port() const { return port_; }
    /// A connection from `source` that first sends `before_tls`; nothing when it cannot be
    /// opened within a minute.
    [[nodiscard]] std::unique_ptr<TlsConnection> open(
        const char* source = "127.0.0.1", const std::vector<std::string>& before_tls = {}) const;

  private:
    TemporaryFolder folder_;
    std::filesystem::path certificate_;
    std::unique_ptr<GuardedServer> server_;
    int port_ = 0;
    std::unique_ptr<TlsClientContext> tls_;
    std::thread thread_;
};

}  // namespace meridel::platform::testing
