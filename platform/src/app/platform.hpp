#pragma once

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data_folder.hpp"
#include "app/periodic_work.hpp"
#include "billing/admin_tokens.hpp"
#include "core/clock.hpp"
#include "core/result.hpp"
#include "http/guarded_server.hpp"
#include "http/router.hpp"
#include "identity/device_tokens.hpp"
#include "identity/sessions.hpp"
#include "oidc/signing_key.hpp"
#include "outbox/outbox.hpp"
#include "releases/release_folder.hpp"
#include "services/services.hpp"

namespace meridel::platform {

struct PlatformConfig {
    std::string host = "127.0.0.1";
    /// 0 picks a free port.
    int port = 0;
    /// The origin clients reach the platform at when a load balancer stands in front; none: this
    /// node's own address and port.
    std::optional<std::string> origin;
    /// The portal build; none serves only the services (tests).
    std::optional<std::filesystem::path> web_root;
    outbox::Outbox::Show show_mail;
    ConnectionLimits limits;
    /// Whether GET /__local/outbox answers (tests and the local profile ask for it).
    bool local_outbox = false;
    /// The folder of desktop installers and signed update packages; none offers nothing.
    std::optional<std::filesystem::path> desktop_files;
    /// Whether `listen` starts the periodic work; tests that move the clock run it themselves.
    bool periodic_work = true;
    /// The clock `start` is given, when it is one that POST /__local/clock may move (a test
    /// build's `--movable-clock`); none: the route does not exist.
    MovableClock* movable_clock = nullptr;
    /// The load balancer's address, whose connections name the client they are for (`--balancer`).
    std::optional<std::string> balancer{};
};

/// The composition root: the data folder's values, the shared services, every module's routes and
/// the HTTPS server they are reached through. No service module includes this.
class Platform {
  public:
    /// Binds the port first, so that the origin (and with it the single sign-on issuer) is known
    /// when the modules are built; then registers every route. Fails with a sentence for the
    /// console (a port in use, an unusable certificate).
    static Result<std::unique_ptr<Platform>> start(OpenedDataFolder data,
                                                   const PlatformConfig& config,
                                                   const Clock& clock);
    ~Platform();

    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] const std::string& web_origin() const { return web_origin_; }
    /// Serves until `stop`; returns false when the server could not run.
    bool listen();
    void stop();

    /// Runs every periodic job once now (purges, old mail, the billing cycle). `listen` runs
    /// each when it comes due; tests call this after moving the clock.
    void run_periodic_work() const;

    [[nodiscard]] Database& database() { return *db_; }
    [[nodiscard]] Services& services() { return *services_; }
    [[nodiscard]] const KeyRing& keys() const { return keys_; }
    /// Every endpoint the platform answers (the README's route list is checked against it).
    [[nodiscard]] const std::vector<RouteEntry>& routes() const { return routes_; }

  private:
    Platform(OpenedDataFolder data, const Clock& clock, const PlatformConfig& config);
    std::unique_ptr<PeriodicWork> periodic_jobs();

    std::unique_ptr<Database> db_;
    const Clock& clock_;
    KeyRing keys_;
    oidc::SigningKey signing_key_;
    outbox::Outbox outbox_;
    identity::SessionAuthority sessions_;
    billing::AdminTokens admin_tokens_;
    GuessThrottle guesses_;
    identity::DeviceTokens devices_;
    releases::ReleaseFolder desktop_files_;
    std::string web_origin_;
    int port_ = 0;
    std::unique_ptr<Services> services_;
    std::unique_ptr<GuardedServer> server_;
    std::vector<RouteEntry> routes_;
    std::unique_ptr<PeriodicWork> periodic_;
    bool periodic_work_on_ = true;
};

}  // namespace meridel::platform
