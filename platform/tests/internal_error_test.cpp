/*
 * Checks that an exception inside a request handler becomes a bare 500 answer and that the server
 * keeps serving afterwards. The fixture starts a platform with one organisation, and drop()
 * removes a table from its live database so that the next query on it fails. One test breaks the
 * provider's sign-in, the other a sealed portal route. Both pass the answer to
 * expect_internal_error() and then make requests that do not need the lost table.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <regex>
#include <string>

#include "crypto/password_hash.hpp"
#include "identity/accounts.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

// The organisation is created with these and the tests sign in with them, so both places must
// agree.
constexpr const char* kEmail = "ada@acme.test";
constexpr const char* kPassword = "Corr3ct-Horse!";

/// A platform whose database loses a table under the running server: the failure no route can
/// answer better, inside the provider and inside an ordinary sealed route.
class InternalError : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto hash = hash_password(kPassword);
        const auto created = platform.platform().database().with([&](const Connection& c) {
            return identity::create_organisation(
                c, {"Acme", "acme.test", "Germany", kEmail, "Ada Lovelace", *hash},
                platform.clock());
        });
        EXPECT_TRUE(created) << created.failure().detail;
        testing::as_browser(browser, platform.data().tls_certificate());
    }

    // The name is joined into the statement because SQL takes no bound parameter in place of a
    // table name. It runs through the platform's own database object while the server is up.
    void drop(const std::string& table) {
        platform.platform().database().with(
            [&](const Connection& c) { c.execute("DROP TABLE " + table); });
    }

    /// The answer must be the one word, with nothing of the exception anywhere.
    static void expect_internal_error(int status, const std::string& body,
                                      const httplib::Headers& headers) {
        // The body is compared whole, so one extra field or word of detail fails the test.
        EXPECT_EQ(status, 500);
        EXPECT_EQ(body, R"({"error":"internal_error"})");
        // Headers are searched as well because httplib by default reports a handler's exception in
        // a header named EXCEPTION_WHAT. The traces cover that name and the wording of a
        // missing-table error.
        for (const auto& [name, value] : headers) {
            for (const char* trace : {"no such table", "prepare", "EXCEPTION", "what"}) {
                EXPECT_EQ(name.find(trace), std::string::npos) << name;
                EXPECT_EQ(value.find(trace), std::string::npos) << name << ": " << value;
            }
        }
    }

    // Declared before the clients, which take the platform and its port when they are built.
    testing::TestPlatform platform;
    testing::PortalClient client{platform};
    httplib::SSLClient browser{"127.0.0.1", platform.port()};
};

TEST_F(InternalError, AProviderHandlerThatThrowsAnswersTheWordAndTheServerGoesOn) {
    const std::string origin = "https://127.0.0.1:" + std::to_string(platform.port());
    // The challenge has 43 characters, the length of a SHA-256 digest in base64url. No code is
    // exchanged here, so it needs no matching verifier.
    const httplib::Params authorize{{"client_id", "meridel-portal-web"},
                                    {"redirect_uri", origin + "/auth/callback"},
                                    {"response_type", "code"},
                                    {"scope", "openid"},
                                    {"state", "s"},
                                    {"code_challenge", std::string(43, 'a')},
                                    {"code_challenge_method", "S256"}};
    const auto page = browser.Get("/daravev/authorize", authorize, {});
    ASSERT_EQ(page->status, 200);
    std::smatch id;
    ASSERT_TRUE(
        std::regex_search(page->body, id, std::regex("name=\"request\" value=\"([^\"]+)\"")));

    // The table goes after the form is open, so the request itself is valid and the failure comes
    // when the right password leads to storing a code.
    drop("oidc_codes");
    const auto failed = browser.Post(
        "/daravev/authorize",
        httplib::Params{{"request", id[1]}, {"email", kEmail}, {"password", kPassword}});
    // An answer must arrive at all: a handler that took the connection or the server down would
    // fail here.
    ASSERT_TRUE(failed);
    expect_internal_error(failed->status, failed->body, failed->headers);

    // The same client asks again, for a document that can be served without the dropped table.
    const auto discovery = browser.Get("/daravev/.well-known/openid-configuration");
    ASSERT_TRUE(discovery);
    EXPECT_EQ(discovery->status, 200);
}

TEST_F(InternalError, AnOrdinaryRouteThatThrowsAnswersTheWordAndTheServerGoesOn) {
    drop("products");
    const auto failed = client.sealed_get("/api/dodivezore/api/v1/products");
    expect_internal_error(failed.status, failed.raw, failed.headers);

    // Two further routes, one plain and one sealed. The login also reads the database, which shows
    // that it is still usable after the failed query.
    EXPECT_EQ(client.get("/api/zeruzo/api/v1/jwks/encryption").status, 200);
    EXPECT_EQ(client
                  .sealed_post("/api/zeruzo/api/v1/auth/login",
                               {{"email", kEmail}, {"password", kPassword}})
                  .json.value("email", ""),
              kEmail);
}

}  // namespace
}  // namespace meridel::platform
