#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock.hpp"
#include "db/database.hpp"
#include "envelope/key_ring.hpp"
#include "http/reply.hpp"
#include "identity/accounts.hpp"
#include "identity/sessions.hpp"
#include "oidc/authorization_request.hpp"
#include "oidc/clients.hpp"
#include "oidc/grant_store.hpp"
#include "oidc/pending_requests.hpp"
#include "oidc/signing_key.hpp"
#include "services/services.hpp"

namespace meridel::platform::oidc {

/// The path below the web origin where the provider lives; the issuer is origin + this path.
inline constexpr std::string_view kIssuerPath = "/daravev";

/// The OpenID Connect provider's protocol: everything between the routes (which parse requests)
/// and the grant store (which keeps codes and refresh tokens).
class Provider {
  public:
    static constexpr std::int64_t kAccessTokenLifetime = 900;

    /// The provider of the platform at `services.web_origin` ("https://127.0.0.1:8443", the port
    /// actually bound), complete in one step. It signs with `services.signing_key`, opens
    /// second-factor secrets with the envelope keys and opens the platform's own session for a
    /// person who signed in here.
    explicit Provider(const Services& services);

    [[nodiscard]] const std::string& issuer() const { return issuer_; }
    [[nodiscard]] const ClientRegistry& clients() const { return clients_; }

    /// The OpenID Connect Discovery document.
    [[nodiscard]] nlohmann::json discovery() const;
    [[nodiscard]] nlohmann::json key_set() const { return key_.key_set(); }

    /// GET /authorize from the client address `from`: checks the request, then shows the sign-in
    /// form (or refuses on a page or back at the client's address).
    Reply authorization_page(const Params& params, const std::string& from);
    /// POST /authorize: the sign-in form, then for a party with a second factor the code form; on
    /// success a redirect with the code and the state.
    Reply submit_sign_in(const Params& form, const httplib::Request& request);

    /// The client's redirect address carrying a new one-time code for `party_id` and the state.
    std::string approve(const AuthorizationRequest& request, const std::string& party_id);

    /// The token endpoint for the fields of a form-encoded body.
    Reply token(const Params& form);
    /// The UserInfo endpoint for the bearer token of the request (empty when none was sent).
    Reply userinfo(std::string_view access_token);

  private:
    /// The answer to a completed sign-in: the client's address with its code, and the party's
    /// session on the platform.
    Reply signed_in(const AuthorizationRequest& request, const std::string& party_id);
    /// The code form's step for the pending request `id` waiting for `party_id`'s second factor.
    Reply submit_code(const std::string& id, const AuthorizationRequest& request,
                      const std::string& party_id, const std::string& code);
    Reply exchange_code(const Params& form);
    Reply refresh(const Params& form);
    /// Signs the tokens for `grant` and, when `next_refresh` is given, stores a new refresh token
    /// of that grant; all inside the caller's unit of work, so a failure here stores nothing.
    Reply issue_tokens(const Connection& connection, const RefreshGrant& grant,
                       const std::string& nonce, const std::optional<RefreshGrant>& next_refresh);
    [[nodiscard]] nlohmann::json profile_claims(const identity::PartyRecord& party,
                                                std::string_view scope) const;

    const Services& services_;
    std::string issuer_;
    ClientRegistry clients_;
    const SigningKey& key_;
    Database& db_;
    PendingRequests pending_;
    const Clock& clock_;
};

/// A JSON answer of the token or UserInfo endpoint: never cached on the way.
Reply endpoint_answer(int status, nlohmann::json body);
/// A page of the provider, with its own content security policy.
Reply provider_page(int status, const std::string& html);

}  // namespace meridel::platform::oidc
