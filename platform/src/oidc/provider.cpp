/*
 * Runs the authorization code flow with PKCE. A checked authorization request is parked as
 * pending; the sign-in form and, for accounts with a second factor, the code form move it on, and
 * success sends the browser to the client with a one-time code. The token endpoint trades that
 * code, or later a refresh token, for signed tokens, and the UserInfo endpoint verifies the access
 * token again. Codes and refresh tokens are stored under their SHA-256, and all that descend from
 * one sign-in share a family id, so reuse of one can withdraw the others.
 */
#include "oidc/provider.hpp"

#include "core/random.hpp"
#include "core/text.hpp"
#include "crypto/digest.hpp"
#include "identity/accounts.hpp"
#include "identity/password_guard.hpp"
#include "identity/second_factor.hpp"
#include "oidc/pkce.hpp"
#include "oidc/sign_in_page.hpp"

namespace meridel::platform::oidc {
namespace {

// Signing and verifying must name the same type: issue_tokens signs access tokens with it and
// userinfo hands it to verify, while ID tokens are signed as "JWT".
constexpr std::string_view kAccessTokenType = "at+jwt";

// The provider's pages post their form to the provider and then leave for the client's address,
// which may be the desktop host's page origin.
constexpr const char* kPagePolicy =
    "default-src 'none'; style-src 'unsafe-inline'; form-action 'self' meridel://localhost; "
    "frame-ancestors 'none'; base-uri 'none'";

// Built on endpoint_answer, so an error with status 401 also gets the challenge header that fits
// its error code.
Reply oauth_error(int status, std::string error, std::string description = {}) {
    nlohmann::json body = {{"error", std::move(error)}};
    if (!description.empty()) body["error_description"] = std::move(description);
    return endpoint_answer(status, std::move(body));
}

// A missing field and an empty one both come back as an empty string, so callers need only one
// test for either.
std::string param(const Params& params, std::string_view name) {
    const auto found = params.find(name);
    return found == params.end() ? std::string() : found->second;
}

/// Web views refuse HTTP redirects to schemes other than HTTP(S): the desktop host's page origin
/// is reached through a page that moves on at once.
Reply redirect_to(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        return provider_page(200, continue_page(address));
    }
    Reply reply = Reply::redirect(address);
    // The address may carry a one-time code, so the redirect must not be stored; provider_page
    // sets the same header for the other branch.
    reply.with_header("Cache-Control", "no-store");
    return reply;
}

// Hands the client's state back unchanged, so the client can match the refusal to the request it
// sent; a request without state gets none.
std::string refusal_address(const AuthorizationRequest& request, const std::string& error,
                            const std::string& description) {
    Params answer = {{"error", error}};
    if (!description.empty()) answer["error_description"] = description;
    if (!request.state.empty()) answer["state"] = request.state;
    return redirect_address(request.redirect_uri, answer);
}

}  // namespace

// The body must be a JSON object, since the 401 branch reads its "error" member to choose the
// challenge: "invalid_client" yields Basic, "invalid_token" yields Bearer with that error. A body
// without the member counts as "invalid_token".
Reply endpoint_answer(int status, nlohmann::json body) {
    Reply reply{status, std::move(body), {}, {}, {}};
    // Token answers must never be kept by a cache on the way.
    reply.with_header("Cache-Control", "no-store").with_header("Pragma", "no-cache");
    if (status == 401) {
        // A client that failed to authenticate is challenged for client credentials; a bearer
        // token that failed, for a bearer token.
        const std::string error = reply.body.value("error", "invalid_token");
        reply.with_header("WWW-Authenticate", error == "invalid_client"
                                                  ? "Basic realm=\"daravev\""
                                                  : "Bearer error=\"" + error + "\"");
    }
    return reply;
}

// Pages hold a pending request's id or an address with a code, hence no-store. The policy allows
// inline styles but no scripts, so every page has to work as plain HTML.
Reply provider_page(int status, const std::string& html) {
    Reply reply = Reply::page(status, html);
    reply.with_header("Cache-Control", "no-store")
        .with_header("Content-Security-Policy", kPagePolicy);
    return reply;
}

// Keeps references into `services`, which must outlive the provider. The issuer is fixed here and
// ends up in every token, and userinfo accepts only tokens that carry exactly this string.
Provider::Provider(const Services& services)
    : services_(services),
      issuer_(services.web_origin + std::string(kIssuerPath)),
      clients_(services.web_origin),
      key_(services.signing_key),
      db_(services.db),
      pending_(services.db, services.clock, services.guesses),
      clock_(services.clock) {}

// Must change together with the code it describes: "none" stands for token requests that send a
// client_id without a secret, and the grant types are the two that token() dispatches.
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

Reply Provider::authorization_page(const Params& params, const std::string& from) {
    auto checked = check_authorization_request(clients_, params);
    if (auto* refusal = std::get_if<AuthorizationRefusal>(&checked)) {
        // Only a refusal marked redirectable goes back to the client. Any other is shown here, so
        // the browser is never sent to an address that failed the check.
        if (refusal->redirectable) {
            return redirect_to(
                refusal_address(refusal->request, refusal->error, refusal->description));
        }
        return provider_page(400, refusal_page(refusal->description));
    }
    auto added = pending_.add(std::get<AuthorizationRequest>(checked), from);
    if (const auto* refused = std::get_if<PendingRefusal>(&added)) {
        Reply reply = provider_page(refused->status, refusal_page(refused->message));
        reply.with_header("Retry-After", std::to_string(refused->retry_after));
        return reply;
    }
    // The new id travels in the form's hidden "request" field, by which submit_sign_in finds the
    // checked request again; the client's parameters are not read a second time.
    return provider_page(200, sign_in_page(std::get<std::string>(added), "", ""));
}

// Serves both forms, told apart by the state of the pending request and not by the fields sent.
// The order matters: expiry, then cancelling, then a request waiting for its code, and only then
// email and password.
Reply Provider::submit_sign_in(const Params& form, const httplib::Request& http_request) {
    const auto id = param(form, "request");
    const auto request = pending_.find(id);
    if (!request) {
        return provider_page(
            400, refusal_page("This sign-in has expired. Start it again from Meridel."));
    }
    // Tested before the awaited party so that Cancel works on either form. `request` is a copy, so
    // it can still name the return address after the removal.
    if (!param(form, "cancel").empty()) {
        pending_.remove(id);
        return redirect_to(refusal_address(*request, "access_denied", "the person cancelled"));
    }
    // Once the password has been taken, only the code can move the request on.
    if (const auto awaited = pending_.awaited_party(id)) {
        return submit_code(id, *request, *awaited, param(form, "code"));
    }
    const auto email = param(form, "email");
    const auto [checked, party] =
        identity::sign_in_party(services_, email, param(form, "password"), http_request);
    // No party means no sign-in, whatever the reason. The request stays pending in each case, so
    // the same id goes back into the form with the email filled in.
    if (!party) {
        switch (checked.outcome) {
            case identity::GuardedCheck::Outcome::busy: {
                Reply busy = provider_page(
                    503, sign_in_page(id, email, "The service is busy. Try again in a moment."));
                busy.with_header("Retry-After", std::to_string(HashingSlot::kRetryAfterSeconds));
                return busy;
            }
            case identity::GuardedCheck::Outcome::throttled:
                return provider_page(200,
                                     sign_in_page(id, email, wait_sentence(checked.wait_seconds)));
            // One sentence for every remaining outcome, so the page does not tell an unknown
            // address from a wrong password.
            default:
                return provider_page(200, sign_in_page(id, email, "Wrong email or password."));
        }
    }
    // The password alone earns no code, session or device cookie here. The party is recorded on
    // the request, which sends the next post to submit_code.
    if (identity::second_factor_enabled(db_, party->id)) {
        pending_.await_second_factor(id, party->id);
        return provider_page(200, second_factor_page(id, ""));
    }
    // Removed before the code is issued, so posting the same form again finds no request and
    // cannot produce a second code.
    pending_.remove(id);
    Reply reply = signed_in(*request, party->id);
    reply.cookies.push_back(checked.device_cookie);
    return reply;
}

// Codes are counted per party as well as per request: starting a fresh sign-in with the password
// buys no fresh guesses at the code.
Reply Provider::submit_code(const std::string& id, const AuthorizationRequest& request,
                            const std::string& party_id, const std::string& code) {
    const std::vector<GuessKey> keys = {{&GuessThrottle::kCodePerParty, party_id}};
    // The guess is reserved before the code is looked at, and only a right code settles it below.
    // While a wait is due, the code is neither checked nor counted against the request.
    if (const auto wait = services_.guesses.reserve(keys); wait > 0) {
        return provider_page(200, second_factor_page(id, wait_sentence(wait)));
    }
    if (!identity::accept_second_factor_code(db_, clock_, services_.keys, party_id, code)) {
        // On false the request is already removed, so the person has to start again at the client.
        // `request` is the caller's copy and stays valid for building the address.
        if (!pending_.count_wrong_code(id)) {
            return redirect_to(refusal_address(request, "access_denied", "too many wrong codes"));
        }
        return provider_page(200, second_factor_page(id,
                                                     "That code is not valid. Enter the code "
                                                     "your authenticator app shows now."));
    }
    services_.guesses.settle_right(keys);
    pending_.remove(id);
    Reply reply = signed_in(request, party_id);
    // The browser that got past both factors is known to the account from now on, as one that
    // signs in with the password alone is.
    if (const auto party = identity::party_by_id(db_, party_id)) {
        reply.cookies.push_back(identity::known_device_cookie(services_, *party));
    }
    return reply;
}

// The portal's service calls carry the platform's session cookie and no token, so a person who
// proved who they are on this page gets that session too, as a password sign-in gives it.
Reply Provider::signed_in(const AuthorizationRequest& request, const std::string& party_id) {
    // approve stores the code before the address is built. The session cookie is added to
    // whichever reply redirect_to chose, the redirect or the page that moves on.
    Reply reply = redirect_to(approve(request, party_id));
    reply.cookies.push_back(db_.with([&](const Connection& connection) {
        return services_.sessions.open(connection, party_id);
    }));
    return reply;
}

std::string Provider::approve(const AuthorizationRequest& request, const std::string& party_id) {
    const std::string code = random_token();
    // The sign-in time and a fresh family id are fixed here and copied into every later refresh
    // token, so two sign-ins by one person can be revoked separately.
    const CodeGrant grant{request.client_id, request.redirect_uri, party_id,
                          request.scope,     request.nonce,        request.code_challenge,
                          clock_.now(),      random_id("fam_")};
    const auto now = clock_.now();
    // Only the hash is stored; the code itself exists just in the returned address. The purge
    // cut-off lies a whole code lifetime before now, not at now.
    db_.with([&](const Connection& connection) {
        purge_codes(connection, now - kCodeLifetime);
        insert_code(connection, sha256_hex(code), grant, now + kCodeLifetime);
    });
    Params answer = {{"code", code}};
    if (!request.state.empty()) answer["state"] = request.state;
    return redirect_address(request.redirect_uri, answer);
}

Reply Provider::token(const Params& form) {
    const auto grant_type = param(form, "grant_type");
    if (grant_type == "authorization_code") return exchange_code(form);
    if (grant_type == "refresh_token") return refresh(form);
    // A missing grant_type is a malformed request, while an unknown one is a well-formed request
    // for something not offered, so the error codes differ.
    if (grant_type.empty()) return oauth_error(400, "invalid_request", "grant_type is missing");
    return oauth_error(400, "unsupported_grant_type");
}

// Turns a one-time code into tokens. Refusals inside the transaction are returned, not thrown,
// because a throw would also undo the spending of the code or the revocation.
Reply Provider::exchange_code(const Params& form) {
    const auto client_id = param(form, "client_id");
    const auto code = param(form, "code");
    if (!clients_.find(client_id)) return oauth_error(401, "invalid_client");
    if (code.empty()) return oauth_error(400, "invalid_request", "code is missing");

    const auto hash = sha256_hex(code);
    const auto now = clock_.now();
    // One unit of work: the code is spent together with what it gave, and a failure that is not
    // the client's (it throws) rolls both back, leaving the code for the client's next try.
    return db_.transaction([&](const Connection& connection) -> Reply {
        const auto stored = find_code(connection, hash);
        if (!stored) return oauth_error(400, "invalid_grant", "the code is unknown");
        const auto& grant = stored->grant;
        if (stored->redeemed) {
            // A second use: someone else may hold the code, so what it gave is withdrawn.
            revoke_family(connection, grant.family_id);
            return oauth_error(400, "invalid_grant", "the code was already used");
        }
        // Marked before the remaining checks, so a wrong address or verifier spends the code too.
        // A retry with the right verifier then counts as a second use and revokes the family.
        mark_code_redeemed(connection, hash);
        if (stored->expires_at <= now) return oauth_error(400, "invalid_grant", "the code expired");
        // The address must equal the one the code was sent to, character for character; leaving it
        // out compares as an empty string.
        if (grant.client_id != client_id || grant.redirect_uri != param(form, "redirect_uri")) {
            return oauth_error(400, "invalid_grant",
                               "the code was issued to another client or address");
        }
        if (!pkce_s256_matches(param(form, "code_verifier"), grant.code_challenge)) {
            return oauth_error(400, "invalid_grant", "the code verifier does not match");
        }
        // auth_time is that of the sign-in, not of this exchange. A refresh token is added only if
        // the scope includes offline_access; otherwise access ends when the access token expires.
        const RefreshGrant session{grant.client_id, grant.party_id, grant.scope, grant.auth_time,
                                   grant.family_id};
        return issue_tokens(connection, session, grant.nonce,
                            has_scope(grant.scope, "offline_access")
                                ? std::optional<RefreshGrant>(session)
                                : std::nullopt);
    });
}

// Replaces a refresh token with a new one on each use. As in exchange_code, refusals are returned
// so that a revocation made on the way is kept.
Reply Provider::refresh(const Params& form) {
    const auto client_id = param(form, "client_id");
    const auto token = param(form, "refresh_token");
    if (!clients_.find(client_id)) return oauth_error(401, "invalid_client");
    if (token.empty()) return oauth_error(400, "invalid_request", "refresh_token is missing");

    const auto hash = sha256_hex(token);
    const auto now = clock_.now();
    const auto requested = param(form, "scope");
    return db_.transaction([&](const Connection& connection) -> Reply {
        const auto stored = find_refresh_token(connection, hash);
        if (!stored) return oauth_error(400, "invalid_grant", "the refresh token is not valid");
        const auto& grant = stored->grant;
        // Tested before expiry and client, so a replaced token revokes the family even when it is
        // late or sent by another client. A client that repeats a refresh with its old token ends
        // up here as well.
        if (stored->state == "rotated") {
            // A replaced token came back: someone else holds a copy of it.
            revoke_family(connection, grant.family_id);
            return oauth_error(400, "invalid_grant", "the refresh token is not valid");
        }
        // A token whose expires_at equals now is already expired. These refusals change nothing in
        // the store, so a token sent with the wrong client_id stays active for its own client.
        if (stored->state != "active" || stored->expires_at <= now ||
            grant.client_id != client_id) {
            return oauth_error(400, "invalid_grant", "the refresh token is not valid");
        }
        // auth_time passes unchanged through every refresh, so this asks about the original
        // sign-in: one made before the second factor was enabled must be done again.
        if (identity::second_factor_enabled_after(connection, grant.party_id, grant.auth_time)) {
            revoke_family(connection, grant.family_id);
            return oauth_error(400, "invalid_grant", "the account's sign-in has changed");
        }
        // Checked before the token is replaced: a refused scope leaves the token usable.
        if (!requested.empty() && !scope_within(requested, grant.scope)) {
            return oauth_error(400, "invalid_scope");
        }
        mark_refresh_token_rotated(connection, hash);
        // Only the tokens issued now are narrowed; the next refresh token keeps the full grant.
        // With a grant of "openid email offline_access" and a request for "openid", the access
        // token gets "openid", and a later refresh may still ask for email. The nonce belongs to
        // the first ID token, so none is passed.
        RefreshGrant narrowed = grant;
        if (!requested.empty()) narrowed.scope = requested;
        return issue_tokens(connection, narrowed, "", grant);
    });
}

Reply Provider::issue_tokens(const Connection& connection, const RefreshGrant& grant,
                             const std::string& nonce,
                             const std::optional<RefreshGrant>& next_refresh) {
    // Read through the caller's connection. If the account is gone, the refusal is returned
    // normally, so the code or old refresh token stays spent.
    const auto party = identity::party_by_id(connection, grant.party_id);
    if (!party) return oauth_error(400, "invalid_grant", "the account no longer exists");
    const auto now = clock_.now();
    // Both tokens end together: issued at 1000, they expire at 1900.
    const auto expires = now + kAccessTokenLifetime;

    auto id_claims = profile_claims(*party, grant.scope);
    // Merged over the profile claims, so the protocol's own claims win on a clash. The ID token's
    // audience is the client; the access token's is the issuer, which userinfo insists on.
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
    // The plain token appears only in this answer. Its lifetime counts from now, so each refresh
    // extends the session by a full kRefreshLifetime.
    if (next_refresh) {
        const std::string refresh_token = random_token();
        purge_refresh_tokens(connection, now);
        insert_refresh_token(connection, sha256_hex(refresh_token), *next_refresh,
                             now + kRefreshLifetime);
        body["refresh_token"] = refresh_token;
    }
    return endpoint_answer(200, std::move(body));
}

Reply Provider::userinfo(std::string_view access_token) {
    if (access_token.empty()) {
        // No credentials at all: the challenge names the scheme and no error.
        Reply reply = Reply::error(401, "invalid_token");
        reply.with_header("Cache-Control", "no-store")
            .with_header("WWW-Authenticate", "Bearer realm=\"" + issuer_ + "\"");
        return reply;
    }
    const auto claims = key_.verify(access_token, kAccessTokenType);
    // Gives an empty string for a claim that is missing or not text, and also when verification
    // failed, so comparisons need no further checks.
    const auto text = [&](const char* name) {
        const auto found = claims ? claims->find(name) : nlohmann::json::const_iterator();
        return claims && found != claims->end() && found->is_string() ? found->get<std::string>()
                                                                      : std::string();
    };
    // The order protects the later reads: claims must exist before `exp` is looked up, and it must
    // be an integer before get() converts it. A token with exp 1900 is refused from 1900 on.
    if (!claims || text("iss") != issuer_ || text("aud") != issuer_ || !claims->contains("exp") ||
        !claims->at("exp").is_number_integer() ||
        claims->at("exp").get<std::int64_t>() <= clock_.now()) {
        return oauth_error(401, "invalid_token");
    }
    // The account is read afresh, so the answer shows its present data and a token outliving its
    // account is refused. The token's scope still limits what is shown.
    const auto party = identity::party_by_id(db_, text("sub"));
    if (!party) return oauth_error(401, "invalid_token");
    auto body = profile_claims(*party, text("scope"));
    body["sub"] = party->id;
    return endpoint_answer(200, std::move(body));
}

// Shared by the ID token and UserInfo so that both reveal the same for a scope. "sub" is left to
// the callers, and a scope with none of these names gives an empty object.
nlohmann::json Provider::profile_claims(const identity::PartyRecord& party,
                                        std::string_view scope) const {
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
        // A flat member whose name contains the dot, beside the nested object above: the same
        // tenant id for clients that read either shape.
        claims["meridel.tenant_id"] = party.tenant_id;
    }
    return claims;
}

}  // namespace meridel::platform::oidc
