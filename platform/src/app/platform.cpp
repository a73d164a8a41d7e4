#include "app/platform.hpp"

#include "app/routes.hpp"
#include "db/migrations.hpp"
#include "http/web_policy.hpp"

namespace meridel::platform {

Platform::Platform(std::unique_ptr<Database> db, KeyRing keys, const Clock& clock,
                   Outbox::Show show_mail, const DataFolder& data)
    : db_(std::move(db)),
      keys_(std::move(keys)),
      clock_(clock),
      outbox_(*db_, clock_, std::move(show_mail)),
      sessions_(*db_, clock_),
      admin_tokens_(*db_, clock_),
      services_(std::make_unique<Services>(
          Services{*db_, keys_, clock_, outbox_, sessions_, admin_tokens_})),
      server_(std::make_unique<httplib::SSLServer>(data.tls_certificate().c_str(),
                                                   data.tls_key().c_str())) {}

Result<std::unique_ptr<Platform>> Platform::create(const PlatformConfig& config,
                                                   const Clock& clock) {
    auto db = Database::open(config.data.database().string());
    if (!db) return db.failure();
    if (auto migrated = migrate(**db); !migrated) return migrated.failure();

    auto pem = read_file(config.data.envelope_key());
    if (!pem) return pem.failure();
    auto key = RsaKey::from_private_pem(*pem);
    if (!key) return fail("bad_key", config.data.envelope_key().string() + " holds no RSA key");
    KeyRing keys;
    keys.add(std::string(kEnvelopeKeyId), std::move(key).value());

    std::unique_ptr<Platform> platform(
        new Platform(std::move(db).value(), std::move(keys), clock, config.show_mail, config.data));
    if (!platform->server_->is_valid()) {
        return fail("bad_certificate", "the TLS certificate or key in " +
                                           config.data.root.string() + "/tls cannot be used");
    }
    // Small answers written in two TLS records would otherwise wait out the peer's delayed ACK.
    platform->server_->set_tcp_nodelay(true);
    install_web_policy(*platform->server_);
    auto oidc = oidc::OidcService::start(*platform->db_, clock, config.data.oidc_signing_key());
    if (!oidc) return oidc.failure();
    platform->oidc_ = std::move(oidc).value();
    platform->oidc_->add_routes(*platform->server_);
    Router router(*platform->server_, platform->keys_);
    if (auto routed = register_all_routes(router, *platform->services_, config.web_root); !routed) {
        return routed.failure();
    }
    return platform;
}

Result<int> Platform::bind(const std::string& host, int port) {
    const int bound = port == 0                           ? server_->bind_to_any_port(host)
                      : server_->bind_to_port(host, port) ? port
                                                          : -1;
    if (bound <= 0)
        return fail("bind_failed", "cannot listen on " + host + ":" + std::to_string(port));
    const std::string authority = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    oidc_->serve_at("https://" + authority + ":" + std::to_string(bound));
    return bound;
}

bool Platform::listen() { return server_->listen_after_bind(); }

void Platform::stop() { server_->stop(); }

}  // namespace meridel::platform
