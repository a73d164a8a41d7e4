#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/clock.hpp"
#include "core/result.hpp"
#include "oidc/authorization_request.hpp"
#include "oidc/clients.hpp"
#include "oidc/grant_store.hpp"
#include "oidc/party_directory.hpp"
#include "oidc/signing_key.hpp"

namespace meridel::platform::oidc {

/// The path below the web origin where the provider lives; the issuer is origin + this path.
inline constexpr std::string_view kIssuerPath = "/daravev";

/// An answer of the token or UserInfo endpoint: a status and a JSON body.
struct EndpointAnswer {
    int status = 200;
    nlohmann::json body;
};

/// The OpenID Connect provider's protocol, apart from HTTP.
class Provider {
  public:
    static constexpr std::int64_t kAccessTokenLifetime = 900;

    Provider(std::string issuer, const ClientRegistry& clients, const SigningKey& key,
             GrantStore& grants, PartyDirectory& parties, const Clock& clock);

    [[nodiscard]] const std::string& issuer() const { return issuer_; }
    [[nodiscard]] const ClientRegistry& clients() const { return clients_; }
    [[nodiscard]] PartyDirectory& parties() { return parties_; }

    /// The OpenID Connect Discovery document.
    [[nodiscard]] nlohmann::json discovery() const;
    [[nodiscard]] nlohmann::json key_set() const { return key_.key_set(); }

    /// The client's redirect address carrying a new one-time code for `party_id` and the state.
    std::string approve(const AuthorizationRequest& request, const std::string& party_id);

    /// The token endpoint for a form-encoded request.
    EndpointAnswer token(const Params& form);
    /// The UserInfo endpoint for the bearer token of the request.
    EndpointAnswer userinfo(std::string_view access_token);

  private:
    EndpointAnswer exchange_code(const Params& form);
    EndpointAnswer refresh(const Params& form);
    EndpointAnswer issue_tokens(const RefreshGrant& grant, const std::string& nonce,
                                const std::string& refresh_token);
    [[nodiscard]] nlohmann::json profile_claims(const PartyRecord& party,
                                                std::string_view scope) const;

    std::string issuer_;
    const ClientRegistry& clients_;
    const SigningKey& key_;
    GrantStore& grants_;
    PartyDirectory& parties_;
    const Clock& clock_;
};

}  // namespace meridel::platform::oidc
