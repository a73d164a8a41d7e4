#include "app/platform.hpp"

#include <boost/asio/ip/address.hpp>
#include <iostream>

#include "app/clock_route.hpp"
#include "app/periodic_work.hpp"
#include "app/routes.hpp"
#include "billing/billing_cycle.hpp"
#include "configuration/configuration_logic.hpp"
#include "crypto/tls_certificate.hpp"
#include "http/guarded_server.hpp"
#include "http/web_policy.hpp"

namespace meridel::platform {
namespace {

/// Expired sessions, tokens and counts cost every lookup a little; a minute keeps them few.
constexpr std::int64_t kPurgeEvery = 60;
constexpr std::int64_t kOldMailEvery = 60 * 60;
/// Renewals, grace and expiry are settled by the day; an hourly run notices a new day soon after
/// it starts, and every run after the first of a day finds next to nothing to do.
constexpr std::int64_t kBillingCycleEvery = 60 * 60;
/// How often the periodic work looks at the clock.
constexpr std::chrono::seconds kPeriodicTick{1};

KeyRing envelope_ring(RsaKey key) {
    KeyRing keys;
    keys.add(std::string(kEnvelopeKeyId), std::move(key));
    return keys;
}

}  // namespace

Platform::Platform(OpenedDataFolder data, const Clock& clock, const PlatformConfig& config)
    : db_(std::move(data.database)),
      clock_(clock),
      keys_(envelope_ring(std::move(data.secrets.envelope_key))),
      signing_key_(std::move(data.secrets.signing_key)),
      outbox_(*db_, clock_, config.show_mail),
      sessions_(*db_, clock_),
      admin_tokens_(*db_, clock_),
      guesses_(*db_, clock_),
      devices_(*db_, clock_),
      desktop_files_(config.desktop_files),
      periodic_work_on_(config.periodic_work) {
    const std::string certificate = std::move(data.secrets.tls_certificate_pem);
    const std::string key = std::move(data.secrets.tls_key_pem);
    server_ = std::make_unique<GuardedServer>(
        [&](SSL_CTX& context) { return configure_tls_context(context, certificate, key); },
        config.limits);
}

Platform::~Platform() = default;

Result<std::unique_ptr<Platform>> Platform::start(OpenedDataFolder data,
                                                  const PlatformConfig& config,
                                                  const Clock& clock) {
    const std::string root = data.folder.root.string();
    std::unique_ptr<Platform> platform(new Platform(std::move(data), clock, config));
    auto& server = *platform->server_;
    if (!server.is_valid()) {
        return fail("bad_certificate",
                    "the TLS certificate or key in " + root + "/tls cannot be used");
    }
    install_web_policy(server);
    if (config.balancer) server.trust_balancer(boost::asio::ip::make_address(*config.balancer));

    const int bound = server.bind(config.host, config.port);
    if (bound <= 0) {
        return fail("bind_failed", "cannot listen on " + config.host + ":" +
                                       std::to_string(config.port) +
                                       " (is another platform or program using it?)");
    }
    platform->port_ = bound;
    const std::string authority =
        config.host.find(':') != std::string::npos ? "[" + config.host + "]" : config.host;
    // Behind a balancer every node names the balancer's origin, so that the single sign-on
    // issuer and the redirect addresses are the same whichever node answers.
    platform->web_origin_ =
        config.origin.value_or("https://" + authority + ":" + std::to_string(bound));
    platform->services_ = std::make_unique<Services>(Services{
        *platform->db_, clock, platform->keys_, platform->signing_key_, platform->web_origin_,
        platform->outbox_, platform->sessions_, platform->admin_tokens_, platform->guesses_,
        platform->devices_, platform->desktop_files_});

    configuration::publish_sellable_catalogue(*platform->db_);
    platform->periodic_ = platform->periodic_jobs();

    Router router(server, platform->keys_);
    if (config.movable_clock) {
        register_clock_route(router, *config.movable_clock,
                             [&moved = *platform] { moved.run_periodic_work(); });
    }
    if (auto routed =
            register_all_routes(router, *platform->services_, config.web_root, config.local_outbox);
        !routed) {
        return routed.failure();
    }
    platform->routes_ = router.routes();
    server.answer_directly(router.direct_get());
    return platform;
}

std::unique_ptr<PeriodicWork> Platform::periodic_jobs() {
    std::vector<PeriodicJob> jobs{
        {"purge", kPurgeEvery,
         [this] {
             sessions_.purge();
             admin_tokens_.purge();
             guesses_.purge();
         }},
        {"old mail", kOldMailEvery, [this] { outbox_.purge(); }},
        // The first run settles whatever fell due while the platform was stopped.
        {"billing cycle", kBillingCycleEvery,
         [this] {
             const auto run = billing::run_billing_cycle(*services_);
             // One line per run that changed something: the operator sees what the cycle did,
             // and on several nodes which node did it.
             if (run.renewed + run.failed + run.expired > 0) {
                 std::cout << "meridel-platform: billing cycle: " << run.renewed << " renewed, "
                           << run.failed << " charges failed, " << run.expired << " expired\n"
                           << std::flush;
             }
         }},
    };
    return std::make_unique<PeriodicWork>(
        clock_, std::move(jobs),
        // Nodes sharing a database take turns: a node that finds a job's lock taken skips
        // that run.
        [this](const std::string& name, const std::function<void()>& work) {
            db_->with_work_lock(name, work);
        });
}

void Platform::run_periodic_work() const { periodic_->run_all(); }

bool Platform::listen() {
    // Expired rows go while the server serves, so that no request pays for purging them.
    if (periodic_work_on_) periodic_->start(kPeriodicTick);
    const bool served = server_->serve();
    periodic_->stop();
    return served;
}

void Platform::stop() { server_->stop_serving(); }

}  // namespace meridel::platform
