/*
 * Checks the ways in which a sign-in ends: signing out of the portal or the console, turning
 * two-factor on, and going unused for too long. SetUp creates one organisation, and signed_in()
 * opens a further session for its administrator on each call, so a test can hold several browsers
 * of one party and tell which lose access. Access is probed by asking for the profile, which also
 * counts as a use of the session. Where that would disturb the result, the sessions table is read
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "billing/billing_logic.hpp"
#include "crypto/digest.hpp"
#include "crypto/password_hash.hpp"
#include "identity/accounts.hpp"
#include "identity/sessions.hpp"
#include "identity/totp.hpp"
#include "support/test_platform.hpp"
#include "tokens/idle_tokens.hpp"

namespace meridel::platform {
namespace {

const std::string kIdentity = "/api/zeruzo/api/v1/";
const std::string kBilling = "/api/zizovirured/api/v1/";
const std::string kProfile = kBilling + "me?party_id=";
constexpr const char* kEmail = "ada@acme.example";
constexpr const char* kPassword = "Corr3ct-Horse!";

class SignOut : public testing::OnEachStorage {
  protected:
    void SetUp() override {
        const auto hash = hash_password(kPassword);
        ASSERT_TRUE(hash);
        party = platform.platform()
                    .database()
                    .transaction([&](const Connection& c) {
                        return identity::create_organisation(
                            c, {"Acme", "acme.example", "Germany", kEmail, "Ada Lovelace", *hash},
                            platform.clock());
                    })
                    .value()
                    .id;
    }

    /// A browser signed in to the organisation's administrator.
    std::unique_ptr<testing::PortalClient> signed_in() {
        auto browser = std::make_unique<testing::PortalClient>(platform);
        // Each call signs in afresh and adds a session row, which is what the row counts in the
        // tests rest on.
        const auto answer = browser->sealed_post(kIdentity + "auth/login",
                                                 {{"email", kEmail}, {"password", kPassword}});
        EXPECT_EQ(answer.json.value("party_id", ""), party);
        return browser;
    }

    int profile_status(testing::PortalClient& browser) {
        return browser.get(kProfile + party).status;
    }

    // Read straight from the table, as a request would itself be a use and could move the time
    // being checked.
    std::int64_t last_use(const testing::PortalClient& browser) {
        const auto& cookie = browser.session_cookie();
        return platform.platform().database().with([&](const Connection& c) {
            auto row = c.prepare("SELECT last_used_at FROM sessions WHERE token_hash = ?");
            // The cookie is kept as "name=token" and the table holds the token's SHA-256 in hex,
            // so the part after the first "=" is hashed to find the row.
            row.bind(1, sha256_hex(cookie.substr(cookie.find('=') + 1)));
            row.step();
            return row.integer(0);
        });
    }

    testing::TestPlatform platform{GetParam()};
    std::string party;
};

TEST_P(SignOut, SigningOutMakesTheOldCookieUselessAndLeavesOtherBrowsersSignedIn) {
    auto browser = signed_in();
    auto elsewhere = signed_in();
    // Copied before signing out, because the answer clears the cookie that the client holds.
    const std::string old_cookie = browser->session_cookie();

    const auto answer = browser->sealed_post(kIdentity + "auth/logout", nlohmann::json::object());
    EXPECT_EQ(answer.status, 200);
    const auto cookie = answer.headers.find("Set-Cookie");
    ASSERT_NE(cookie, answer.headers.end());
    // An empty value with Max-Age=0 makes a browser drop the cookie at once.
    EXPECT_TRUE(cookie->second.starts_with("meridel_session=;")) << cookie->second;
    EXPECT_NE(cookie->second.find("Max-Age=0"), std::string::npos);

    // Putting the old cookie back shows that the session ended on the server and not only in this
    // browser.
    browser->set_session_cookie(old_cookie);
    EXPECT_EQ(profile_status(*browser), 401) << "a copy of the cookie kept anywhere";
    EXPECT_EQ(profile_status(*elsewhere), 200);
    // Signing out again, or without any session, answers the same and changes nothing.
    EXPECT_EQ(browser->sealed_post(kIdentity + "auth/logout", nlohmann::json::object()).status,
              200);
    testing::PortalClient stranger(platform);
    EXPECT_EQ(stranger.sealed_post(kIdentity + "auth/logout", nlohmann::json::object()).status,
              200);
    // The row that is left belongs to the other browser.
    EXPECT_EQ(platform.count("sessions"), 1);
}

TEST_P(SignOut, TheConsolesSignOutMakesTheAdminTokenUseless) {
    ASSERT_TRUE(
        billing::ensure_operator(platform.platform().database(), platform.clock(), kPassword));
    testing::PortalClient console(platform);
    const std::string token =
        console
            .sealed_post(kBilling + "admin/login",
                         {{"email", billing::kConsoleAdminEmail}, {"password", kPassword}})
            .json.at("token");
    // The console sends its token in a request header, not in a cookie, so each call has to pass
    // it along.
    const httplib::Headers admin{{"X-Sllquzi-Fadfl", token}};
    // The token has to work first, or the 401 after signing out would prove nothing.
    ASSERT_EQ(console.sealed_get(kBilling + "admin/clients", admin).status, 200);

    EXPECT_EQ(console.sealed_post(kBilling + "admin/logout", nlohmann::json::object(), admin).json,
              nlohmann::json({{"ok", true}}));
    EXPECT_EQ(console.sealed_get(kBilling + "admin/clients", admin).status, 401);
    EXPECT_EQ(platform.count("admin_tokens"), 0);
}

TEST_P(SignOut, TurningTwoFactorOnEndsEveryOtherSessionOfTheParty) {
    auto enrolling = signed_in();
    std::vector<std::unique_ptr<testing::PortalClient>> others;
    // With the enrolling browser the party now has four sessions, of which only that one may
    // survive.
    for (int i = 0; i < 3; ++i) others.push_back(signed_in());

    const std::string secret =
        enrolling->sealed_post(kIdentity + "me/mfa/setup", {{"party_id", party}}).json.at("secret");
    // A wrong code changes nothing.
    enrolling->sealed_post(kIdentity + "me/mfa/verify", {{"party_id", party}, {"code", "000000"}});
    EXPECT_EQ(profile_status(*others.front()), 200);

    // The code depends on the time, so it is computed for the platform's own clock; the machine's
    // time would give a code for another time step.
    const auto code = identity::totp_code(*identity::base32_decode(secret), platform.clock().now());
    EXPECT_EQ(
        enrolling->sealed_post(kIdentity + "me/mfa/verify", {{"party_id", party}, {"code", code}})
            .json,
        nlohmann::json({{"ok", true}}));
    EXPECT_EQ(profile_status(*enrolling), 200);
    for (auto& other : others) EXPECT_EQ(profile_status(*other), 401);
}

TEST_P(SignOut, ASessionsUseIsWrittenAtMostOnceAMinuteAndExpiredSessionsArePurged) {
    auto browser = signed_in();
    auto idle = signed_in();
    // The clock moves only when a test advances it, so this is also the moment at which both
    // browsers signed in.
    const auto opened = platform.clock().now();
    struct Step {
        std::int64_t advance;
        std::int64_t last_use_after;
    };
    const std::int64_t touch = IdleTokens::kTouchInterval;
    // A use is written only when at least the touch interval has passed since the last write. With
    // an interval of 60, the uses fall 59, 60, 90 and 150 seconds after opening, and only those at
    // 60 and 150 are written: 59 is a second short, and 90 is just 30 after the previous write.
    const std::vector<Step> steps = {
        {touch - 1, opened},
        {1, opened + touch},
        {touch / 2, opened + touch},
        {touch, opened + touch + touch / 2 + touch},
    };
    for (const auto& step : steps) {
        platform.clock().advance(step.advance);
        EXPECT_EQ(profile_status(*browser), 200);
        EXPECT_EQ(last_use(*browser), step.last_use_after) << "after " << step.advance;
    }

    // The last step's use was written, so this browser has been idle for one second less than the
    // limit and its next request renews it. The other has not been used since it signed in and is
    // well past the limit, so the periodic work removes that one alone.
    platform.clock().advance(identity::kSessionIdleSeconds - 1);
    EXPECT_EQ(profile_status(*browser), 200);
    platform.platform().run_periodic_work();
    EXPECT_EQ(platform.count("sessions"), 1) << "only the idle session is purged";
    EXPECT_EQ(profile_status(*idle), 401);
}

INSTANTIATE_TEST_SUITE_P(Storage, SignOut, ::testing::ValuesIn(testing::every_storage()),
                         testing::storage_name);

}  // namespace
}  // namespace meridel::platform
