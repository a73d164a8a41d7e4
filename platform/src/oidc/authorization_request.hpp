#pragma once

#include <map>
#include <string>
#include <variant>

#include "core/result.hpp"
#include "oidc/clients.hpp"

namespace meridel::platform::oidc {

/// Request parameters, each given at most once.
using Params = std::map<std::string, std::string, std::less<>>;

/// A checked authorization request.
struct AuthorizationRequest {
    std::string client_id;
    std::string redirect_uri;
    std::string scope;
    std::string state;
    std::string nonce;
    std::string code_challenge;
    std::string prompt;
};

/// Why an authorization request was refused, and whether the refusal may go back to the client's
/// redirect address (only once the client and that address are known to belong together).
struct AuthorizationRefusal {
    std::string error;
    std::string description;
    bool redirectable = false;
    AuthorizationRequest request;
};

/// Checks the parameters of the authorization endpoint: a registered client, one of its redirect
/// addresses exactly, the code flow in query mode, the "openid" scope among known scopes, and a
/// PKCE challenge with the S256 method.
std::variant<AuthorizationRequest, AuthorizationRefusal> check_authorization_request(
    const ClientRegistry& clients, const Params& params);

/// True when the space-separated `scope` holds `name`.
bool has_scope(std::string_view scope, std::string_view name);
/// True when every scope of `requested` is among `granted`.
bool scope_within(std::string_view requested, std::string_view granted);

/// The client's redirect address with `params` added to its query, percent-encoded.
std::string redirect_address(const std::string& redirect_uri, const Params& params);

}  // namespace meridel::platform::oidc
