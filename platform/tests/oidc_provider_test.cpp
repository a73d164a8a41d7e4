/*
 * Tests the OpenID Connect provider over HTTPS, from discovery to token refresh, once per storage
 * kind. The fixture creates one organisation and offers the flow in pieces: open_sign_in() fetches
 * the form and its request id, sign_in() posts the password and returns the redirect, fresh_code()
 * takes the code from it, and exchange() and refresh() call the token endpoint. A code must be
 * redeemed with the verifier and redirect address that belong to its request, so the helpers
 * default to matching values and a test changes the one it is about. Expiry is tested by moving
 * the platform's clock, and some tests reach into its database to cause a failure or count rows.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <sys/stat.h>

#include <filesystem>
#include <latch>
#include <map>
#include <regex>
#include <string>
#include <thread>

#include "app/data_folder.hpp"
#include "core/base64url.hpp"
#include "crypto/password_hash.hpp"
#include "crypto/rsa_key.hpp"
#include "identity/accounts.hpp"
#include "identity/mfa_store.hpp"
#include "identity/sessions.hpp"
#include "oidc/provider.hpp"
#include "oidc/signing_key.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform::oidc {
namespace {

constexpr const char* kEmail = "ada@acme.test";
constexpr const char* kPassword = "Corr3ct-Horse!";
constexpr const char* kClient = "meridel-portal-web";
// The test client decodes Location headers, so the state holds no character that decoding changes.
constexpr const char* kState = "af0ifjsldkj/Q~1.x_Y";
// A verifier and its S256 challenge, computed with openssl dgst -sha256 and base64url.
constexpr const char* kVerifier = "dBjftJeZ4CVP-mJ92K1cX0eEh6s8iF1RQkMaVcQ7BXk";
constexpr const char* kChallenge = "R2SaD2zGIG09PW12_dtCn17EQtg6kNKIJDkJC6zmDjI";

std::map<std::string, std::string> query_of(const std::string& address) {
    std::map<std::string, std::string> fields;
    const auto start = address.find('?');
    if (start == std::string::npos) return fields;
    httplib::Params params;
    httplib::detail::parse_query_text(address.substr(start + 1), params);
    for (const auto& [name, value] : params) fields[name] = value;
    return fields;
}

// Decodes one dot-separated part of a token: 0 is the header, 1 the claims. For "aa.bb.cc" and
// index 1 the start is 3 and the end 5, which cuts out "bb". The token must hold at least as many
// dots as the index. The signature is not checked here.
nlohmann::json json_part(const std::string& token, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = token.find('.', start) + 1;
    const auto end = token.find('.', start);
    const auto bytes = base64url_decode(token.substr(start, end - start));
    return nlohmann::json::parse(to_text(*bytes));
}

/// The real platform with one organisation, and a client that does not follow redirects.
class ProviderTest : public testing::OnEachStorage {
  protected:
    // No one is signed in here: the tests go through the sign-in themselves. The returned party
    // record is kept because tokens and profiles are compared with its id and tenant.
    void SetUp() override {
        const auto hash = hash_password(kPassword);
        party_ =
            platform_.platform()
                .database()
                .with([&](const Connection& connection) {
                    return identity::create_organisation(
                        connection, {"Acme", "acme.test", "Germany", kEmail, "Ada Lovelace", *hash},
                        platform_.clock());
                })
                .value();
        // The port differs from run to run, so the origin is built once the platform is up. The
        // issuer and the callback are both derived from it.
        origin_ = "https://127.0.0.1:" + std::to_string(platform_.port());
        testing::as_browser(client_, platform_.data().tls_certificate());
    }

    [[nodiscard]] std::filesystem::path key_file() const {
        return platform_.data().oidc_signing_key();
    }
    [[nodiscard]] std::string callback() const { return origin_ + "/auth/callback"; }

    // A complete request that the provider accepts. Tests alter one field by erasing it and adding
    // it again, because Params can hold a name more than once and adding alone would send both
    // values.
    httplib::Params authorize_params(const std::string& redirect_uri) {
        return {{"client_id", kClient},
                {"redirect_uri", redirect_uri},
                {"response_type", "code"},
                {"response_mode", "query"},
                {"scope", "openid profile email offline_access meridel.all"},
                {"state", kState},
                {"nonce", "n-0S6_WzA2Mj"},
                {"code_challenge", kChallenge},
                {"code_challenge_method", "S256"}};
    }

    /// Opens the sign-in page for `params` and returns the pending request's id from its form.
    std::string open_sign_in(const httplib::Params& params) {
        const auto page = client_.Get("/daravev/authorize", params, {});
        // Reports and returns an empty id, since ASSERT cannot be used in a function with a return
        // value. Going on would dereference a missing answer.
        if (!page) {
            ADD_FAILURE() << "no sign-in page: " << httplib::to_string(page.error());
            return {};
        }
        EXPECT_EQ(page->status, 200);
        std::smatch match;
        EXPECT_TRUE(std::regex_search(page->body, match,
                                      std::regex("name=\"request\" value=\"([^\"]+)\"")));
        // Copied into a string before the page, which the match points into, is destroyed.
        return match[1];
    }

    /// Signs in at the provider and returns the redirect the browser is sent to.
    std::string sign_in(const std::string& redirect_uri) {
        const auto id = open_sign_in(authorize_params(redirect_uri));
        const auto answer = client_.Post(
            "/daravev/authorize",
            httplib::Params{{"request", id}, {"email", kEmail}, {"password", kPassword}});
        if (!answer) {
            ADD_FAILURE() << "no answer to the sign-in: " << httplib::to_string(answer.error());
            return {};
        }
        // An answer without a redirect fails here and yields an empty string, from which
        // query_of() reads no fields.
        EXPECT_EQ(answer->status, 302);
        return answer->get_header_value("Location");
    }

    // Performs a whole sign-in per call, so two calls give two independent codes. A missing code
    // comes back as an empty string.
    std::string fresh_code() { return query_of(sign_in(callback()))["code"]; }

    httplib::Result token(const httplib::Params& form) {
        return client_.Post("/daravev/token", form);
    }

    // An empty verifier leaves the parameter out of the form altogether, which differs from
    // sending a wrong one. An empty redirect address stands for the usual callback.
    httplib::Result exchange(const std::string& code, const std::string& verifier = kVerifier,
                             const std::string& redirect_uri = {}) {
        httplib::Params form{{"grant_type", "authorization_code"},
                             {"code", code},
                             {"redirect_uri", redirect_uri.empty() ? callback() : redirect_uri},
                             {"client_id", kClient}};
        if (!verifier.empty()) form.emplace("code_verifier", verifier);
        return token(form);
    }

    httplib::Result refresh(const std::string& refresh_token) {
        return token({{"grant_type", "refresh_token"},
                      {"refresh_token", refresh_token},
                      {"client_id", kClient}});
    }

    // Gives an empty string when the answer has no error, so a request that wrongly succeeds fails
    // the comparison instead of throwing. The body must be JSON either way.
    static std::string error_of(const httplib::Result& answer) {
        return nlohmann::json::parse(answer->body).value("error", "");
    }

    // The client below is built from the platform's port, so the platform has to come first; it is
    // also destroyed last.
    testing::TestPlatform platform_{GetParam()};
    httplib::SSLClient client_{"127.0.0.1", platform_.port()};
    identity::PartyRecord party_;
    std::string origin_;
};

TEST_P(ProviderTest, DiscoveryDocumentDescribesTheCodeFlowUnderTheIssuer) {
    const auto answer = client_.Get("/daravev/.well-known/openid-configuration");
    ASSERT_EQ(answer->status, 200);
    const auto doc = nlohmann::json::parse(answer->body);
    // The addresses are compared in full with the origin of this run, so a fixed host or port in
    // the document would fail.
    const auto issuer = origin_ + "/daravev";
    EXPECT_EQ(doc["issuer"], issuer);
    EXPECT_EQ(doc["authorization_endpoint"], issuer + "/authorize");
    EXPECT_EQ(doc["token_endpoint"], issuer + "/token");
    EXPECT_EQ(doc["userinfo_endpoint"], issuer + "/userinfo");
    EXPECT_EQ(doc["jwks_uri"], issuer + "/jwks");
    // Equality with a one-element array also proves that no other flow, challenge method or
    // algorithm is announced.
    EXPECT_EQ(doc["response_types_supported"], nlohmann::json::array({"code"}));
    EXPECT_EQ(doc["code_challenge_methods_supported"], nlohmann::json::array({"S256"}));
    EXPECT_EQ(doc["id_token_signing_alg_values_supported"], nlohmann::json::array({"RS256"}));
    EXPECT_NE(std::ranges::find(doc["scopes_supported"], "meridel.all"),
              doc["scopes_supported"].end());
}

// Acts as a relying party would: it follows one sign-in through code, tokens, published key and
// claims, and ends at the userinfo endpoint.
TEST_P(ProviderTest, SignInReturnsStateUnchangedAndTheIdTokenVerifiesWithThePublishedKeys) {
    const auto redirect = sign_in(callback());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    ASSERT_EQ(redirect.rfind(callback() + "?", 0), 0u);
    auto fields = query_of(redirect);
    // The state contains a slash and a tilde, so it comes back equal only if the provider neither
    // alters nor doubly encodes it.
    EXPECT_EQ(fields["state"], kState);

    const auto answer = exchange(fields["code"]);
    ASSERT_EQ(answer->status, 200) << answer->body;
    // The answer carries tokens, which no cache on the way may keep.
    EXPECT_EQ(answer->get_header_value("Cache-Control"), "no-store");
    const auto tokens = nlohmann::json::parse(answer->body);
    EXPECT_EQ(tokens["token_type"], "Bearer");
    // The request's scope includes offline_access; a later test leaves it out and expects no
    // refresh token.
    EXPECT_TRUE(tokens.contains("refresh_token"));
    const std::string id_token = tokens["id_token"];

    const auto keys = nlohmann::json::parse(client_.Get("/daravev/jwks")->body)["keys"];
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0]["alg"], "RS256");
    // The token names its key, which lets a client pick the right one from the published set.
    EXPECT_EQ(json_part(id_token, 0)["kid"], keys[0]["kid"]);
    // Built from the published JSON alone, so the check below uses nothing a real client would not
    // have.
    const auto key = RsaKey::from_public_jwk(keys[0]);
    ASSERT_TRUE(key.ok());
    // The signature covers the text before the last dot, header and claims with the dot between
    // them. The position of that dot therefore also serves as the length of the signed data.
    const auto dot = id_token.rfind('.');
    const auto signature = *base64url_decode(id_token.substr(dot + 1));
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // With an RSA key and SHA-256, OpenSSL's default padding is PKCS #1 v1.5, which is what RS256
    // means. A result of 1 is success; 0 and negative values are failures.
    ASSERT_EQ(EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key->get()), 1);
    EXPECT_EQ(EVP_DigestVerify(ctx.get(), signature.data(), signature.size(),
                               reinterpret_cast<const unsigned char*>(id_token.data()), dot),
              1);

    const auto claims = json_part(id_token, 1);
    EXPECT_EQ(claims["iss"], origin_ + "/daravev");
    EXPECT_EQ(claims["aud"], kClient);
    EXPECT_EQ(claims["sub"], party_.id);
    // The nonce comes back as it was sent, which lets a client tie the token to its own request.
    EXPECT_EQ(claims["nonce"], "n-0S6_WzA2Mj");
    EXPECT_EQ(claims["email"], kEmail);
    EXPECT_EQ(claims["name"], "Ada Lovelace");
    EXPECT_EQ(claims["preferred_username"], kEmail);
    // The tenant is given twice, nested under "meridel" and as one flat name with a dot in it.
    // Both forms are checked, since a reader of one does not see the other.
    EXPECT_EQ(claims["meridel"]["tenant_id"], party_.tenant_id);
    EXPECT_EQ(claims["meridel.tenant_id"], party_.tenant_id);

    httplib::Headers bearer{
        {"Authorization", "Bearer " + tokens["access_token"].get<std::string>()}};
    const auto info = client_.Get("/daravev/userinfo", bearer);
    ASSERT_EQ(info->status, 200);
    const auto profile = nlohmann::json::parse(info->body);
    EXPECT_EQ(profile["sub"], party_.id);
    EXPECT_EQ(profile["meridel"]["tenant_id"], party_.tenant_id);

    // The ID token is genuine and signed with the published key, yet it must not open userinfo: it
    // tells the client who signed in and is not an access token.
    const auto refused =
        client_.Get("/daravev/userinfo", {{"Authorization", "Bearer " + id_token}});
    EXPECT_EQ(refused->status, 401);
    EXPECT_EQ(error_of(refused), "invalid_token");
}

TEST_P(ProviderTest, TheDesktopPageOriginIsReachedByAPageBecauseWebViewsRefuseSuchRedirects) {
    const auto id = open_sign_in(authorize_params("meridel://localhost/auth/callback"));
    const auto answer =
        client_.Post("/daravev/authorize",
                     httplib::Params{{"request", id}, {"email", kEmail}, {"password", kPassword}});
    EXPECT_EQ(answer->status, 200);
    EXPECT_FALSE(answer->has_header("Location"));
    std::smatch target;
    // The answer is a page with a zero-second refresh to the app's address, where an ordinary
    // callback gets a 302.
    ASSERT_TRUE(std::regex_search(
        answer->body, target,
        std::regex("content=\"0;url=(meridel://localhost/auth/callback\\?[^\"]+)\"")));
    // Inside the attribute the ampersand is written as "&amp;". Without turning it back, the field
    // after it would be read as "amp;state" and at("state") would throw.
    const auto fields = query_of(std::regex_replace(target[1].str(), std::regex("&amp;"), "&"));
    EXPECT_EQ(fields.at("state"), kState);
    // The exchange has to repeat the redirect address used at sign-in, so the default callback
    // would not do here.
    EXPECT_EQ(exchange(fields.at("code"), kVerifier, "meridel://localhost/auth/callback")->status,
              200);
}

TEST_P(ProviderTest, TheDesktopPageMayCallTheProviderAndLeaveItsSignInPageForTheAppScheme) {
    // The desktop page has an origin of its own, so its calls to the provider are cross-origin and
    // the browser asks for permission first.
    const httplib::Headers app{{"Origin", "meridel://localhost"}};
    auto preflight = app;
    preflight.emplace("Access-Control-Request-Method", "GET");
    preflight.emplace("Access-Control-Request-Headers", "authorization");
    const auto answer = client_.Options("/daravev/userinfo", preflight);
    EXPECT_EQ(answer->status, 204);
    // The request spells the header in lower case and the answer with a capital. Header names
    // ignore case for a browser, but this search does not.
    EXPECT_NE(answer->get_header_value("Access-Control-Allow-Headers").find("Authorization"),
              std::string::npos);
    // The form is empty, and the header is wanted all the same: without it the page could not read
    // the answer, not even an error.
    EXPECT_EQ(client_.Post("/daravev/token", app, httplib::Params{})
                  ->get_header_value("Access-Control-Allow-Origin"),
              "meridel://localhost");

    const auto page = client_.Get("/daravev/authorize", authorize_params(callback()), {});
    // Browsers enforce all the policies they receive together, so a second, stricter header would
    // cancel what this one allows.
    ASSERT_EQ(page->get_header_value_count("Content-Security-Policy"), 1u);
    EXPECT_NE(page->get_header_value("Content-Security-Policy")
                  .find("form-action 'self' meridel://localhost"),
              std::string::npos);
}

TEST_P(ProviderTest, AWrongPasswordShowsTheFormAgainWithoutACode) {
    const auto id = open_sign_in(authorize_params(callback()));
    const auto answer =
        client_.Post("/daravev/authorize",
                     httplib::Params{{"request", id}, {"email", kEmail}, {"password", "wrong"}});
    EXPECT_EQ(answer->status, 200);
    EXPECT_FALSE(answer->has_header("Location"));
    // A failed password must not leave a session behind either.
    EXPECT_FALSE(answer->has_header("Set-Cookie"));
    EXPECT_NE(answer->body.find("Wrong email or password."), std::string::npos);
    // The typed email is put back into the form, so the person has to correct just the password.
    EXPECT_NE(answer->body.find(std::string("value=\"") + kEmail + "\""), std::string::npos);
}

// The portal's service calls carry the platform's session cookie and no token: a sign-in here
// must give the browser that session, or the signed-in person can read and order nothing.
TEST_P(ProviderTest, SigningInOpensThePartysSessionForTheServicesAndCancellingDoesNot) {
    const auto id = open_sign_in(authorize_params(callback()));
    const auto answer =
        client_.Post("/daravev/authorize",
                     httplib::Params{{"request", id}, {"email", kEmail}, {"password", kPassword}});
    ASSERT_EQ(answer->status, 302);
    const auto cookie = answer->get_header_value("Set-Cookie");
    ASSERT_TRUE(cookie.starts_with("meridel_session=")) << cookie;
    // SameSite=None lets the cookie travel on cross-site requests, and browsers accept that only
    // together with Secure. HttpOnly hides it from scripts.
    EXPECT_NE(cookie.find("; HttpOnly; Secure; SameSite=None"), std::string::npos) << cookie;

    const std::string me = "/api/zizovirured/api/v1/me?party_id=" + party_.id;
    // The part before the first semicolon is the name and value; the rest are attributes, which a
    // browser does not send back.
    const auto profile = client_.Get(me, {{"Cookie", cookie.substr(0, cookie.find(';'))}});
    ASSERT_EQ(profile->status, 200);
    EXPECT_EQ(nlohmann::json::parse(profile->body).value("party_id", ""), party_.id);
    // The same call without the cookie is refused, so the cookie is what opened the profile.
    EXPECT_EQ(client_.Get(me)->status, 401);

    // Cancelling needs a newly opened request because the first was finished by the sign-in above.
    const auto cancelled = client_.Post(
        "/daravev/authorize",
        httplib::Params{{"request", open_sign_in(authorize_params(callback()))}, {"cancel", "1"}});
    ASSERT_EQ(cancelled->status, 302);
    EXPECT_FALSE(cancelled->has_header("Set-Cookie"));
}

// Two kinds of refusal are told apart. With an unknown client or address the browser stays on a
// 400 page, since a redirect would send it to an address that was never registered; other errors
// go back to the callback.
TEST_P(ProviderTest, AuthorizationRequestsAreRefused) {
    struct Case {
        const char* what;
        std::string name;
        std::string value;
        std::string redirected_error;  // empty: refused on a page, never sent to the address
    };
    const std::vector<Case> cases = {
        {"unknown client", "client_id", "someone-else", ""},
        {"unregistered redirect", "redirect_uri", "https://evil.test/auth/callback", ""},
        {"redirect with an extra path", "redirect_uri", callback() + "/x", ""},
        {"redirect in another case", "redirect_uri", origin_ + "/AUTH/callback", ""},
        {"no PKCE challenge", "code_challenge", "", "invalid_request"},
        {"plain PKCE method", "code_challenge_method", "plain", "invalid_request"},
        {"implicit flow", "response_type", "token", "unsupported_response_type"},
        {"fragment mode", "response_mode", "fragment", "invalid_request"},
        {"no openid scope", "scope", "profile email", "invalid_scope"},
        {"silent sign-in", "prompt", "none", "login_required"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto params = authorize_params(callback());
        // Works for the three shapes in the table: a value is replaced, an empty value leaves the
        // parameter out, and "prompt", which the base request lacks, is simply added.
        params.erase(c.name);
        if (!c.value.empty()) params.emplace(c.name, c.value);
        const auto answer = client_.Get("/daravev/authorize", params, {});
        if (c.redirected_error.empty()) {
            EXPECT_EQ(answer->status, 400);
            EXPECT_FALSE(answer->has_header("Location"));
        } else {
            ASSERT_EQ(answer->status, 302);
            const auto location = answer->get_header_value("Location");
            EXPECT_EQ(location.rfind(callback() + "?", 0), 0u);
            auto fields = query_of(location);
            EXPECT_EQ(fields["error"], c.redirected_error);
            // The client needs its state back with an error too, to match the answer to its
            // request.
            EXPECT_EQ(fields["state"], kState);
            EXPECT_FALSE(fields.contains("code"));
        }
    }
}

// The code alone is not enough: whoever redeems it must hold the verifier behind the challenge
// sent at the start.
TEST_P(ProviderTest, TheCodeExchangeRequiresTheMatchingVerifier) {
    const std::vector<std::pair<const char*, std::string>> refused = {
        {"no verifier", ""},
        {"another verifier", "x" + std::string(kVerifier).substr(1)},
    };
    for (const auto& [what, verifier] : refused) {
        SCOPED_TRACE(what);
        // Each case signs in again, so its result does not depend on what the previous attempt did
        // to a code.
        const auto answer = exchange(fresh_code(), verifier);
        EXPECT_EQ(answer->status, 400);
        EXPECT_EQ(error_of(answer), "invalid_grant");
    }
}

TEST_P(ProviderTest, ACodeWorksOnceAndItsReuseRevokesWhatItGave) {
    const auto code = fresh_code();
    const auto first = exchange(code);
    ASSERT_EQ(first->status, 200);
    const std::string refresh_token = nlohmann::json::parse(first->body)["refresh_token"];

    // A second use means that two parties hold the code. It is refused, and the refresh token from
    // the first exchange stops working too.
    const auto again = exchange(code);
    EXPECT_EQ(again->status, 400);
    EXPECT_EQ(error_of(again), "invalid_grant");
    EXPECT_EQ(error_of(refresh(refresh_token)), "invalid_grant");
}

// Each exchange has a connection of its own: the code must still be redeemed once.
TEST_P(ProviderTest, ACodeExchangedConcurrentlyIsRedeemedOnce) {
    const auto code = fresh_code();
    constexpr int kExchanges = 4;
    // Each thread builds its client first and then waits, so the last arrival releases all the
    // requests together.
    std::latch start(kExchanges);
    // Each thread writes its own element, and they are read after the joins, so no lock is needed.
    std::vector<int> statuses(kExchanges, 0);
    std::vector<std::thread> exchanges;
    for (int i = 0; i < kExchanges; ++i) {
        // The index is captured by value because the loop goes on changing it. The rest is
        // captured by reference and outlives the threads, which are joined below.
        exchanges.emplace_back([&, i] {
            httplib::SSLClient own("127.0.0.1", platform_.port());
            testing::as_browser(own, platform_.data().tls_certificate());
            start.arrive_and_wait();
            const auto answer =
                own.Post("/daravev/token", httplib::Params{{"grant_type", "authorization_code"},
                                                           {"code", code},
                                                           {"redirect_uri", callback()},
                                                           {"client_id", kClient},
                                                           {"code_verifier", kVerifier}});
            // A request without any answer is stored as -1. It counts as neither 200 nor 400, so
            // the totals below fail.
            statuses[static_cast<std::size_t>(i)] = answer ? answer->status : -1;
        });
    }
    for (auto& thread : exchanges) thread.join();
    // One success and three refusals: a lookup and a marking that could interleave would let more
    // than one through.
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 200), 1);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 400), kExchanges - 1);
}

TEST_P(ProviderTest, ACodeExpiresWithinAMinute) {
    const auto code = fresh_code();
    // One second past a minute.
    platform_.clock().advance(61);
    EXPECT_EQ(error_of(exchange(code)), "invalid_grant");
}

// A refresh token works once and is replaced by a new one. Seeing an old one again ends the whole
// family, including the token that replaced it.
TEST_P(ProviderTest, RefreshTokensRotateAndAReplayedOneEndsTheFamily) {
    const auto first = nlohmann::json::parse(exchange(fresh_code())->body);
    const std::string original = first["refresh_token"];

    const auto renewed = refresh(original);
    ASSERT_EQ(renewed->status, 200);
    const auto second = nlohmann::json::parse(renewed->body);
    const std::string rotated = second["refresh_token"];
    EXPECT_NE(rotated, original);
    EXPECT_EQ(json_part(second["id_token"], 1)["sub"], party_.id);

    // The order matters: this replay is what ends the family, and the rotated token on the next
    // line is refused although it has never been used.
    EXPECT_EQ(error_of(refresh(original)), "invalid_grant");
    EXPECT_EQ(error_of(refresh(rotated)), "invalid_grant");
}

TEST_P(ProviderTest, TurningTwoFactorOnEndsTheRefreshTokensOfEarlierSignIns) {
    const std::string before = nlohmann::json::parse(exchange(fresh_code())->body)["refresh_token"];
    // Puts a clear gap between the sign-in and the enabling, so the two times cannot be equal.
    platform_.clock().advance(60);
    platform_.platform().database().with([&](const Connection& c) {
        // Writes to the store directly and skips the endpoints. The secret is never opened in this
        // test, so any text will do, but it has to be pending before it can be enabled.
        identity::store_pending_secret(c, party_.id, "sealed", platform_.clock().now());
        identity::enable_pending_secret(c, party_.id, 0, platform_.clock().now());
    });
    EXPECT_EQ(error_of(refresh(before)), "invalid_grant") << "given without a code";
}

TEST_P(ProviderTest, WithoutOfflineAccessThereIsNoRefreshToken) {
    auto params = authorize_params(callback());
    // The old scope is removed first; otherwise the request would carry two.
    params.erase("scope");
    params.emplace("scope", "openid email");
    const auto id = open_sign_in(params);
    const auto location =
        client_
            .Post("/daravev/authorize",
                  httplib::Params{{"request", id}, {"email", kEmail}, {"password", kPassword}})
            ->get_header_value("Location");
    const auto tokens = nlohmann::json::parse(exchange(query_of(location)["code"])->body);
    EXPECT_FALSE(tokens.contains("refresh_token"));
    // The narrower scope also keeps the flat tenant claim out of the ID token, where the full
    // scope put it in.
    EXPECT_FALSE(json_part(tokens["id_token"], 1).contains("meridel.tenant_id"));
}

TEST_P(ProviderTest, TheSigningKeyIsOwnerOnlyAndKeptAcrossStarts) {
    // The keyword is needed because a function of the same name hides the type.
    struct stat info {};
    ASSERT_EQ(::stat(key_file().c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions. 0600 is read and write for the
    // owner and nothing for anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const auto published = nlohmann::json::parse(client_.Get("/daravev/jwks")->body);
    // Opens the same folder a second time, as another start would, and takes the key from what it
    // loads.
    auto again = open_data_folder(platform_.data().root);
    ASSERT_TRUE(again.ok());
    const SigningKey key(std::move(again->secrets.signing_key));
    // The whole key set is compared, so a changed key or key id fails. Tokens signed before a
    // restart could otherwise no longer be verified.
    EXPECT_EQ(key.key_set(), published);
}

TEST_P(ProviderTest, ForgedOrMissingCredentialsAreRefusedWithTheRightChallenge) {
    // Encodes a JSON value the way a token part is encoded, so the forged tokens have the right
    // outer form.
    const auto part = [](const nlohmann::json& value) {
        return base64url_encode(to_bytes(value.dump()));
    };
    // Each header is valid JSON of the wrong shape: a number for alg, an array for typ, an object
    // for kid, and an array in place of the header. Reading them as text could throw, and the
    // answer must still be 401 and not 500.
    const std::string forged_headers[] = {
        part({{"alg", 5}, {"typ", "at+jwt"}, {"kid", "x"}}),
        part({{"alg", "RS256"}, {"typ", nlohmann::json::array()}, {"kid", "x"}}),
        part({{"alg", "RS256"}, {"typ", "at+jwt"}, {"kid", {{"a", 1}}}}),
        part(nlohmann::json::array()),
    };
    for (const auto& header : forged_headers) {
        const auto answer = client_.Get(
            "/daravev/userinfo",
            {{"Authorization", "Bearer " + header + "." + part({{"sub", party_.id}}) + ".c2ln"}});
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 401) << header;
        EXPECT_EQ(error_of(answer), "invalid_token") << header;
        EXPECT_EQ(answer->get_header_value("WWW-Authenticate"), "Bearer error=\"invalid_token\"");
    }

    // Without credentials the challenge names the realm and no error, which tells a caller that
    // has sent no token from one whose token is bad.
    const auto anonymous = client_.Get("/daravev/userinfo");
    EXPECT_EQ(anonymous->status, 401);
    EXPECT_EQ(anonymous->get_header_value("WWW-Authenticate"),
              "Bearer realm=\"" + origin_ + "/daravev\"");

    // An unknown client is a failed client authentication, so it gets 401 with a Basic challenge
    // and not the 400 of a bad code.
    const auto stranger =
        token({{"grant_type", "authorization_code"}, {"code", "x"}, {"client_id", "someone-else"}});
    EXPECT_EQ(stranger->status, 401);
    EXPECT_EQ(error_of(stranger), "invalid_client");
    EXPECT_EQ(stranger->get_header_value("WWW-Authenticate").rfind("Basic ", 0), 0u);
}

TEST_P(ProviderTest, ANonceThatIsNotTextIsRefusedBeforeAnyCodeExists) {
    auto params = authorize_params(callback());
    params.erase("nonce");
    // The two bytes after the "n" are not valid UTF-8. The nonce is repeated as a JSON string in
    // the ID token, which could not hold them.
    params.emplace("nonce", "n\xff\xfe");
    const auto answer = client_.Get("/daravev/authorize", params, {});
    ASSERT_EQ(answer->status, 302);
    EXPECT_EQ(query_of(answer->get_header_value("Location"))["error"], "invalid_request");
    // Refused at the first step, before anyone signs in, and not later when the token is built.
    EXPECT_EQ(platform_.count("oidc_codes"), 0);
}

TEST_P(ProviderTest, AFailureThatIsNotTheClientsLeavesTheCodeForTheNextTry) {
    const auto code = fresh_code();
    // Renaming takes a table away without losing its rows or definition, so it can be put back
    // within the test.
    const auto rename = [&](const char* from, const char* to) {
        platform_.platform().database().with([&](const Connection& c) {
            c.execute(std::string("ALTER TABLE ") + from + " RENAME TO " + to);
        });
    };
    // Exchanging this code has to store a refresh token, so the exchange now fails partway for a
    // reason the client did not cause.
    rename("oidc_refresh_tokens", "refresh_tokens_away");
    const auto failed = exchange(code);
    EXPECT_EQ(failed->status, 500);
    EXPECT_EQ(error_of(failed), "internal_error");
    rename("refresh_tokens_away", "oidc_refresh_tokens");

    // The same code succeeds now, which means that the failed attempt did not leave it marked as
    // used.
    const auto again = exchange(code);
    ASSERT_EQ(again->status, 200) << again->body;
    // One row: the failed attempt left nothing behind.
    EXPECT_EQ(platform_.count("oidc_refresh_tokens"), 1);
}

TEST_P(ProviderTest, ARefusedScopeLeavesTheRefreshTokenUsable) {
    const std::string original =
        nlohmann::json::parse(exchange(fresh_code())->body)["refresh_token"];
    // The scope "admin" was not part of the sign-in, and a refresh may not add to what was
    // granted.
    const auto widened = token({{"grant_type", "refresh_token"},
                                {"refresh_token", original},
                                {"client_id", kClient},
                                {"scope", "openid admin"}});
    EXPECT_EQ(widened->status, 400);
    EXPECT_EQ(error_of(widened), "invalid_scope");

    // Sends the same token again. Had the refusal used it up, this would count as a replay and end
    // the family.
    const auto narrowed = token({{"grant_type", "refresh_token"},
                                 {"refresh_token", original},
                                 {"client_id", kClient},
                                 {"scope", "openid email"}});
    ASSERT_EQ(narrowed->status, 200) << narrowed->body;
    EXPECT_EQ(nlohmann::json::parse(narrowed->body)["scope"], "openid email");
}

TEST_P(ProviderTest, TheTokenEndpointReadsItsFormBodyOnly) {
    const auto code = fresh_code();
    // The parameters are all correct and properly encoded; the one thing wrong is that they stand
    // in the address, where they could end up in logs.
    const std::string query = "/daravev/token?grant_type=authorization_code&code=" + code +
                              "&client_id=" + kClient + "&code_verifier=" + kVerifier +
                              "&redirect_uri=" + httplib::detail::encode_query_param(callback());
    const auto answer = client_.Post(query.c_str(), "", "application/x-www-form-urlencoded");
    EXPECT_EQ(answer->status, 400);
    EXPECT_EQ(error_of(answer), "invalid_request");
    EXPECT_EQ(exchange(code)->status, 200) << "the code was not touched";
}

TEST_P(ProviderTest, AnAnonymousFloodFromOneAddressLeavesStartedAndNewSignInsUsable) {
    // Opened before the flood from the same address, and finished after it.
    const auto mine = open_sign_in(authorize_params(callback()));
    int refused = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto page = client_.Get("/daravev/authorize", authorize_params(callback()), {});
        if (page->status == 429) {
            ++refused;
            EXPECT_TRUE(page->has_header("Retry-After"));
        }
    }
    // The bound is a minimum because the sign-in opened above comes from the same address and may
    // count against the allowance as well.
    EXPECT_GE(refused, 2000 - PendingRequests::kNewPerAddress.free_failures);

    // Someone at another address starts a sign-in during the flood.
    httplib::SSLClient newcomer("127.0.0.1", platform_.port());
    testing::as_browser(newcomer, platform_.data().tls_certificate());
    // Sends from another loopback address, so the server sees a different peer although both
    // clients run on one machine.
    newcomer.set_interface("127.0.0.2");
    const auto page = newcomer.Get("/daravev/authorize", authorize_params(callback()), {});
    ASSERT_TRUE(page) << httplib::to_string(page.error());
    EXPECT_EQ(page->status, 200);

    // The sign-in started before the flood finishes, nine minutes in.
    platform_.clock().advance(PendingRequests::kLifetime - 60);
    const auto answer = client_.Post(
        "/daravev/authorize",
        httplib::Params{{"request", mine}, {"email", kEmail}, {"password", kPassword}});
    EXPECT_EQ(answer->status, 302);
    // The redirect must carry a code; a 302 alone could also be an error sent back to the client.
    EXPECT_FALSE(query_of(answer->get_header_value("Location"))["code"].empty());
}

// Tests the pending requests without HTTP, through an object of its own on the platform's database
// with room for three, so that the table is quickly full.
TEST_P(ProviderTest, AFullTableDropsTheOldestAnonymousSignInsBeforeRefusing) {
    auto& db = platform_.platform().database();
    const GuessThrottle throttle(db, platform_.clock());
    PendingRequests pending(db, platform_.clock(), throttle, 3);
    const AuthorizationRequest request{kClient, callback(), "openid", "s", "", kChallenge, ""};
    // Gives the new request's id, or an empty string when it was refused. Each call uses another
    // address, so the limit per address does not interfere.
    const auto add = [&](int address) {
        auto added = pending.add(request, "192.0.2." + std::to_string(address));
        return std::holds_alternative<std::string>(added) ? std::get<std::string>(added)
                                                          : std::string();
    };
    const auto waiting = add(1);
    // Marks the password step as done for this request, which takes it out of the ones that may be
    // dropped.
    pending.await_second_factor(waiting, party_.id);
    const auto oldest = add(2);
    // Separates the two anonymous requests by a second, so that it is clear which one is the
    // oldest.
    platform_.clock().advance(1);
    const auto newer = add(3);

    // The table holds waiting, oldest and newer and is full, so one has to go before a fourth
    // fits.
    const auto fourth = add(4);
    EXPECT_FALSE(fourth.empty()) << "the oldest anonymous request made room";
    EXPECT_FALSE(pending.find(oldest));
    EXPECT_TRUE(pending.find(newer));
    EXPECT_TRUE(pending.awaited_party(waiting)) << "a request past its password is never dropped";

    // With these two also past their password, none of the three may be dropped. The next request
    // therefore has to be refused, with 503 because the server is full and the caller is not at
    // fault.
    pending.await_second_factor(newer, party_.id);
    pending.await_second_factor(fourth, party_.id);
    const auto refused = pending.add(request, "192.0.2.5");
    ASSERT_TRUE(std::holds_alternative<PendingRefusal>(refused));
    EXPECT_EQ(std::get<PendingRefusal>(refused).status, 503);
    // The refusal left the three waiting requests as they were.
    for (const auto& id : {waiting, newer, fourth}) EXPECT_TRUE(pending.awaited_party(id));
}

// Repeats the suite for each storage kind, so one-time codes and token rotation are tested on them
// all.
INSTANTIATE_TEST_SUITE_P(Storage, ProviderTest, ::testing::ValuesIn(testing::every_storage()),
                         testing::storage_name);

}  // namespace
}  // namespace meridel::platform::oidc
