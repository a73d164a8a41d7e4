#pragma once

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/data_folder.hpp"
#include "app/services.hpp"
#include "core/clock.hpp"
#include "core/result.hpp"
#include "oidc/oidc_service.hpp"

namespace meridel::platform {

struct PlatformConfig {
    DataFolder data;
    /// The portal build; none serves only the services (tests).
    std::optional<std::filesystem::path> web_root;
    Outbox::Show show_mail;
};

/// The local platform: its stores, keys and the HTTPS server with every service's routes.
class Platform {
  public:
    static Result<std::unique_ptr<Platform>> create(const PlatformConfig& config,
                                                    const Clock& clock);

    /// Binds to `host`:`port` (0 picks a free port) and returns the port.
    Result<int> bind(const std::string& host, int port);
    /// Serves until `stop`; returns false when the server could not run.
    bool listen();
    void stop();

    [[nodiscard]] Database& database() { return *db_; }
    [[nodiscard]] Services& services() { return *services_; }
    [[nodiscard]] const KeyRing& keys() const { return keys_; }

  private:
    Platform(std::unique_ptr<Database> db, KeyRing keys, const Clock& clock, Outbox::Show show_mail,
             const DataFolder& data);

    std::unique_ptr<Database> db_;
    KeyRing keys_;
    const Clock& clock_;
    Outbox outbox_;
    SessionAuthority sessions_;
    AdminTokens admin_tokens_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<oidc::OidcService> oidc_;
    std::unique_ptr<httplib::SSLServer> server_;
};

}  // namespace meridel::platform
