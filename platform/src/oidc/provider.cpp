#include "oidc/provider.hpp"

#include "core/random.hpp"
#include "oidc/pkce.hpp"

namespace meridel::platform::oidc {
namespace {

constexpr std::string_view kAccessTokenType = "at+jwt";

EndpointAnswer oauth_error(int status, std::string error, std::string description = {}) {
    nlohmann::json body = {{"error", std::move(error)}};
    if (!description.empty()) body["error_description"] = std::move(description);
    return {status, std::move(body)};
}

std::string param(const Params& params, std::string_view name) {
    const auto found = params.find(name);
    return found == params.end() ? std::string() : found->second;
}

}  // namespace

Provider::Provider(std::string issuer, const ClientRegistry& clients, const SigningKey& key,
                   GrantStore& grants, PartyDirectory& parties, const Clock& clock)
    : issuer_(std::move(issuer)),
      clients_(clients),
      key_(key),
      grants_(grants),
      parties_(parties),
      clock_(clock) {}

nlohmann::json Provider::discovery() const {
    return {
        {"issuer", issuer_},
        {"authorization_endpoint", issuer_ + "/authorize"},
        {"token_endpoint", issuer_ + "/token"},
        {"userinfo_endpoint", issuer_ + "/userinfo"},
        {"jwks_uri", issuer_ + "/jwks"},
        {"scopes_supported", {"openid", "profile", "email", "offline_access", "meridel.all"}},
        {"response_types_supported", {"code"}},
        {"response_modes_supported", {"query"}},
        {"grant_types_supported", {"authorization_code", "refresh_token"}},
        {"subject_types_supported", {"public"}},
        {"id_token_signing_alg_values_supported", {"RS256"}},
        {"token_endpoint_auth_methods_supported", {"none"}},
        {"code_challenge_methods_supported", {"S256"}},
        {"claims_supported",
         {"sub", "iss", "aud", "exp", "iat", "auth_time", "nonce", "email", "email_verified",
          "name", "preferred_username", "meridel", "meridel.tenant_id"}},
    };
}

std::string Provider::approve(const AuthorizationRequest& request, const std::string& party_id) {
    const std::string code = grants_.issue_code({request.client_id,
                                                 request.redirect_uri,
                                                 party_id,
                                                 request.scope,
                                                 request.nonce,
                                                 request.code_challenge,
                                                 clock_.now(),
                                                 {}});
    Params answer = {{"code", code}};
    if (!request.state.empty()) answer["state"] = request.state;
    return redirect_address(request.redirect_uri, answer);
}

EndpointAnswer Provider::token(const Params& form) {
    const auto grant_type = param(form, "grant_type");
    if (grant_type == "authorization_code") return exchange_code(form);
    if (grant_type == "refresh_token") return refresh(form);
    if (grant_type.empty()) return oauth_error(400, "invalid_request", "grant_type is missing");
    return oauth_error(400, "unsupported_grant_type");
}

EndpointAnswer Provider::exchange_code(const Params& form) {
    const auto client_id = param(form, "client_id");
    const auto code = param(form, "code");
    if (!clients_.find(client_id)) return oauth_error(401, "invalid_client");
    if (code.empty()) return oauth_error(400, "invalid_request", "code is missing");

    const auto grant = grants_.redeem_code(code);
    if (!grant) return oauth_error(400, "invalid_grant", "the code is unknown, used or expired");
    if (grant->client_id != client_id || grant->redirect_uri != param(form, "redirect_uri")) {
        return oauth_error(400, "invalid_grant",
                           "the code was issued to another client or address");
    }
    if (!pkce_s256_matches(param(form, "code_verifier"), grant->code_challenge)) {
        return oauth_error(400, "invalid_grant", "the code verifier does not match");
    }
    const RefreshGrant session{grant->client_id, grant->party_id, grant->scope, grant->auth_time,
                               grant->family_id};
    const std::string refresh_token =
        has_scope(grant->scope, "offline_access") ? grants_.issue_refresh_token(session) : "";
    return issue_tokens(session, grant->nonce, refresh_token);
}

EndpointAnswer Provider::refresh(const Params& form) {
    const auto client_id = param(form, "client_id");
    const auto token = param(form, "refresh_token");
    if (!clients_.find(client_id)) return oauth_error(401, "invalid_client");
    if (token.empty()) return oauth_error(400, "invalid_request", "refresh_token is missing");

    auto rotated = grants_.rotate_refresh_token(token, client_id);
    if (!rotated) return oauth_error(400, "invalid_grant", "the refresh token is not valid");
    auto& [grant, next] = *rotated;
    const auto requested = param(form, "scope");
    if (!requested.empty()) {
        if (!scope_within(requested, grant.scope)) return oauth_error(400, "invalid_scope");
        grant.scope = requested;
    }
    return issue_tokens(grant, "", next);
}

EndpointAnswer Provider::issue_tokens(const RefreshGrant& grant, const std::string& nonce,
                                      const std::string& refresh_token) {
    const auto party = parties_.find(grant.party_id);
    if (!party) return oauth_error(400, "invalid_grant", "the account no longer exists");
    const auto now = clock_.now();
    const auto expires = now + kAccessTokenLifetime;

    auto id_claims = profile_claims(*party, grant.scope);
    id_claims.update({{"iss", issuer_},
                      {"sub", party->id},
                      {"aud", grant.client_id},
                      {"azp", grant.client_id},
                      {"iat", now},
                      {"exp", expires},
                      {"auth_time", grant.auth_time}});
    if (!nonce.empty()) id_claims["nonce"] = nonce;

    const nlohmann::json access_claims = {{"iss", issuer_},       {"sub", party->id},
                                          {"aud", issuer_},       {"client_id", grant.client_id},
                                          {"scope", grant.scope}, {"iat", now},
                                          {"exp", expires},       {"jti", random_id("at_")}};
    nlohmann::json body = {{"access_token", key_.sign(access_claims, kAccessTokenType)},
                           {"token_type", "Bearer"},
                           {"expires_in", kAccessTokenLifetime},
                           {"scope", grant.scope},
                           {"id_token", key_.sign(id_claims, "JWT")}};
    if (!refresh_token.empty()) body["refresh_token"] = refresh_token;
    return {200, std::move(body)};
}

EndpointAnswer Provider::userinfo(std::string_view access_token) {
    const auto claims = key_.verify(access_token, kAccessTokenType);
    if (!claims || claims->value("iss", "") != issuer_ || claims->value("aud", "") != issuer_ ||
        !claims->contains("exp") || !claims->at("exp").is_number_integer() ||
        claims->at("exp").get<std::int64_t>() <= clock_.now()) {
        return oauth_error(401, "invalid_token");
    }
    const auto party = parties_.find(claims->value("sub", ""));
    if (!party) return oauth_error(401, "invalid_token");
    auto body = profile_claims(*party, claims->value("scope", ""));
    body["sub"] = party->id;
    return {200, std::move(body)};
}

nlohmann::json Provider::profile_claims(const PartyRecord& party, std::string_view scope) const {
    nlohmann::json claims = nlohmann::json::object();
    if (has_scope(scope, "email")) {
        claims["email"] = party.email;
        claims["email_verified"] = true;
    }
    if (has_scope(scope, "profile")) {
        claims["name"] = party.display_name;
        claims["preferred_username"] = party.email;
    }
    if (has_scope(scope, "meridel.all")) {
        claims["meridel"] = {{"tenant_id", party.tenant_id}};
        claims["meridel.tenant_id"] = party.tenant_id;
    }
    return claims;
}

}  // namespace meridel::platform::oidc
