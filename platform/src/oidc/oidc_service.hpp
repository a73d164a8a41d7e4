#pragma once

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/clock.hpp"
#include "core/result.hpp"
#include "db/database.hpp"
#include "oidc/clients.hpp"
#include "oidc/grant_store.hpp"
#include "oidc/party_directory.hpp"
#include "oidc/pending_requests.hpp"
#include "oidc/provider.hpp"
#include "oidc/signing_key.hpp"

namespace meridel::platform::oidc {

/// The OpenID Connect provider of a running platform, under the issuer path of its web origin.
class OidcService {
  public:
    /// Reads the signing key from `key_file`, or makes it there on the first start.
    static Result<std::unique_ptr<OidcService>> start(Database& db, const Clock& clock,
                                                      const std::filesystem::path& key_file);

    /// The platform's own origin ("https://127.0.0.1:8443"), known once its port is bound; the
    /// issuer is this origin and the issuer path. Called before the server listens.
    void serve_at(const std::string& web_origin);

    /// Registers the provider's endpoints; call before any catch-all route.
    void add_routes(httplib::Server& server);

    [[nodiscard]] const Provider& provider() const { return *provider_; }

  private:
    OidcService(Database& db, const Clock& clock, SigningKey key);

    void show_sign_in(const httplib::Request& req, httplib::Response& res);
    void submit_sign_in(const httplib::Request& req, httplib::Response& res);

    const Clock& clock_;
    SigningKey key_;
    GrantStore grants_;
    PartyDirectory parties_;
    PendingRequests pending_;
    std::unique_ptr<ClientRegistry> clients_;
    std::unique_ptr<Provider> provider_;
};

}  // namespace meridel::platform::oidc
