/*
 * Drives the second factor of sign-in over HTTPS against a running test platform, once per storage
 * kind. The fixture starts with two organisations and a signed-in portal client for each of them;
 * enrol() then turns the owner's factor on through the setup and verify calls. Sign-in at the
 * provider takes two posts tied together by a request id: open_sign_in() reads that id from the
 * form, and submit() sends the password and later the code under it. Codes are computed from the
 * platform's own clock, which the tests move with advance(). An accepted code uses up its time
 * step, so a test that has enrolled needs the next step's code or a later clock.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <regex>
#include <string>
#include <vector>

#include "crypto/password_hash.hpp"
#include "identity/accounts.hpp"
#include "identity/second_factor.hpp"
#include "identity/totp.hpp"
#include "services/throttle.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform::identity {
namespace {

const std::string kLogin = "/api/zeruzo/api/v1/auth/login";
// These three calls name the party in their body although the session already belongs to one, so
// the two can disagree; the first test checks what happens then.
const std::string kSetup = "/api/zeruzo/api/v1/me/mfa/setup";
const std::string kVerify = "/api/zeruzo/api/v1/me/mfa/verify";
const std::string kDisable = "/api/zeruzo/api/v1/me/mfa/disable";
// The S256 challenge of a verifier this test never needs: no code is exchanged here.
constexpr const char* kChallenge = "R2SaD2zGIG09PW12_dtCn17EQtg6kNKIJDkJC6zmDjI";

// What a person types to sign in, with the password in plain text. The database is given its hash,
// so the plain one has to be kept here for later sign-ins.
struct Account {
    std::string organisation;
    std::string email;
    std::string password;
};

/// Two organisations whose administrators are signed in, one client each.
class SecondFactor : public testing::OnEachStorage {
  protected:
    // The organisations have to exist before anyone signs in. A refused sign-in has no "party_id",
    // so at() throws and the test fails here and not later with an empty party.
    void SetUp() override {
        const std::vector<Account> seeded = {organisation_of("Acme", "acme.test"),
                                             organisation_of("Globex", "globex.test")};
        owner = seeded[0];
        const auto other = seeded[1];
        party = sign_in(client, owner).at("party_id");
        other_party = sign_in(other_client, other).at("party_id");
        testing::as_browser(provider, platform.data().tls_certificate());
    }

    /// A new organisation whose root administrator is "ada@" its domain.
    Account organisation_of(const std::string& name, const std::string& domain) {
        const std::string email = "ada@" + domain;
        const std::string password = "Corr3ct-Horse!";
        const auto hash = hash_password(password);
        const auto created = platform.platform().database().with([&](const Connection& c) {
            return create_organisation(c, {name, domain, "Germany", email, "Ada Lovelace", *hash},
                                       platform.clock());
        });
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_TRUE(created) << created.failure().detail;
        return {name, email, password};
    }

    // Returns the answer's JSON whatever the outcome. Callers that need a session use
    // at("party_id"), while the test of an enrolled party compares the whole object with the
    // error.
    nlohmann::json sign_in(testing::PortalClient& as, const Account& account) {
        return as.sealed_post(kLogin, {{"email", account.email}, {"password", account.password}})
            .json;
    }

    /// The code of the authenticator showing `secret`, `offset` steps from the platform's now.
    std::string code(const std::string& secret, std::int64_t offset = 0) {
        // An offset of -1 moves the time back by one whole step, which lands in the previous step
        // wherever now falls inside its own. An offset of 2 gives the code of the step after the
        // next.
        return totp_code(*base32_decode(secret),
                         platform.clock().now() + offset * kTotpStepSeconds);
    }

    /// Turns the owner's factor on with the current code; returns the secret.
    std::string enrol() {
        // The setup call has to come first: it stores the pending secret that the verify call is
        // checked against.
        const std::string secret =
            client.sealed_post(kSetup, {{"party_id", party}}).json.at("secret");
        // The code is the current step's, so that step is spent once this succeeds. Later sign-ins
        // pass an offset of 1 or advance the clock first.
        const auto verified = client.sealed_post(
            kVerify, {{"party_id", party}, {"secret", secret}, {"code", code(secret)}});
        EXPECT_EQ(verified.json, nlohmann::json({{"ok", true}}));
        return secret;
    }

    /// Opens the provider's sign-in form; returns the pending request's id.
    std::string open_sign_in() {
        // The redirect address holds the port the platform got for this run, so it is built here
        // and cannot be a constant.
        const httplib::Params params{
            {"client_id", "meridel-portal-web"},
            {"redirect_uri",
             "https://127.0.0.1:" + std::to_string(platform.port()) + "/auth/callback"},
            {"response_type", "code"},
            {"scope", "openid profile email"},
            {"state", "s-1"},
            {"code_challenge", kChallenge},
            {"code_challenge_method", "S256"}};
        const auto page = provider.Get("/daravev/authorize", params, {});
        std::smatch match;
        // The match points into the page's body, which lives until the function returns; the id is
        // copied out before that. Without a match the result is an empty string beside the
        // recorded failure.
        EXPECT_TRUE(std::regex_search(page->body, match,
                                      std::regex("name=\"request\" value=\"([^\"]+)\"")));
        return match[1];
    }

    // Both steps of the sign-in post to this one address. The fields decide the step: email and
    // password first, then code, with the same request id in both.
    httplib::Result submit(httplib::Params form) {
        return provider.Post("/daravev/authorize", form);
    }

    // Declared first because the clients below are built from the platform and its port. Members
    // are destroyed in reverse order, so the clients go before the server does.
    testing::TestPlatform platform{GetParam()};
    testing::PortalClient client{platform};
    testing::PortalClient other_client{platform};
    // A bare HTTPS client for the provider's pages. It is separate from the portal client, whose
    // signed-in session therefore plays no part in a provider sign-in.
    httplib::SSLClient provider{"127.0.0.1", platform.port()};
    Account owner;
    std::string party;
    std::string other_party;
};

// The session decides whose factor is touched, not the body. A signed-in owner who names the other
// party gets 403, and a client that never signed in gets 401.
TEST_P(SecondFactor, EveryEndpointServesOnlyTheSessionsOwnParty) {
    for (const auto& path : {kSetup, kVerify, kDisable}) {
        // One body carries the fields of all three calls, so a refusal cannot be put down to a
        // missing field.
        const nlohmann::json theirs = {
            {"party_id", other_party}, {"secret", "JBFHX9CSUMMI2IFV"}, {"code", "123456"}};
        EXPECT_EQ(client.sealed_post(path, theirs).status, 403) << path;
        testing::PortalClient stranger(platform);
        EXPECT_EQ(stranger.sealed_post(path, theirs).status, 401) << path;
    }
    // The setup call stores a pending secret when it succeeds, so an empty table shows that the
    // refusals came before any write.
    EXPECT_EQ(platform.count("mfa_factors"), 0);
}

// Follows one enrolment from the first setup to the stored row, with two wrong confirmations on
// the way that must leave it pending and still usable.
TEST_P(SecondFactor, EnrolmentTrustsOnlyTheStoredPendingSecret) {
    const auto setup = client.sealed_post(kSetup, {{"party_id", party}}).json;
    EXPECT_EQ(setup.at("enrolled"), false);
    EXPECT_EQ(setup.at("account_label"), owner.email);
    EXPECT_TRUE(
        setup.at("qr_png_data_uri").get<std::string>().starts_with("data:image/png;base64,"));
    const std::string secret = setup.at("secret");
    // 20 bytes are 160 bits, which base32 writes as 32 characters of 5 bits.
    ASSERT_EQ(base32_decode(secret)->size(), 20u);
    // The page reads the state again while the person scans: the secret being scanned stays.
    EXPECT_EQ(client.sealed_post(kSetup, {{"party_id", party}}).json.at("secret"), secret);

    // A page sending a secret of its own choosing, with a code for it, enrols nothing.
    const std::string chosen = "JBFHX9CSUMMI2IFVJBFHX9CSUMMI2IFV";
    // The chosen secret has 32 characters like the real one and its code is right for it. A server
    // that checked the code against the secret in the request would accept this.
    EXPECT_EQ(
        client
            .sealed_post(kVerify, {{"party_id", party}, {"secret", chosen}, {"code", code(chosen)}})
            .json,
        nlohmann::json({{"ok", false}}));
    // Now the secret is the right one but the code lies two steps ahead, outside the one step of
    // tolerance.
    EXPECT_EQ(client
                  .sealed_post(kVerify,
                               {{"party_id", party}, {"secret", secret}, {"code", code(secret, 2)}})
                  .json,
              nlohmann::json({{"ok", false}}));
    EXPECT_EQ(client.sealed_post(kSetup, {{"party_id", party}}).json.at("enrolled"), false);

    // The current code still works after the two refusals, so a wrong attempt neither discards nor
    // replaces the pending secret.
    EXPECT_EQ(
        client
            .sealed_post(kVerify, {{"party_id", party}, {"secret", secret}, {"code", code(secret)}})
            .json,
        nlohmann::json({{"ok", true}}));
    // The whole object is compared, so the test fails if the secret or its QR image is still
    // handed out once the factor is on.
    const auto enrolled = client.sealed_post(kSetup, {{"party_id", party}}).json;
    EXPECT_EQ(enrolled, nlohmann::json({{"enrolled", true}, {"account_label", owner.email}}));

    // At rest the secret is sealed: the database holds neither its text nor its bytes.
    const auto stored = platform.platform().database().with([&](const Connection& c) {
        // Reads the column directly, past the code that would open the sealed value.
        auto row = c.prepare("SELECT secret FROM mfa_factors WHERE party_id = ?");
        row.bind(1, party);
        row.step();
        return row.text(0);
    });
    // Two searches are needed: the first would find the base32 text, the second the 20 raw bytes
    // it decodes to.
    EXPECT_EQ(stored.find(secret), std::string::npos);
    EXPECT_EQ(stored.find(to_text(*base32_decode(secret))), std::string::npos);
}

TEST_P(SecondFactor, AnUnconfirmedSecretIsReplacedAfterAWhile) {
    const auto first = client.sealed_post(kSetup, {{"party_id", party}}).json.at("secret");
    // Advancing by exactly the reuse time is already enough for a new secret, which pins the
    // boundary: the old one is reused while its age is below that value.
    platform.clock().advance(kPendingSecretReuseSeconds);
    const auto second = client.sealed_post(kSetup, {{"party_id", party}}).json.at("secret");
    EXPECT_NE(first, second);
    // The earlier one confirms nothing any more.
    EXPECT_EQ(
        client.sealed_post(kVerify, {{"party_id", party}, {"secret", first}, {"code", code(first)}})
            .json,
        nlohmann::json({{"ok", false}}));
}

// The rows run in order against one stored state, so a row's outcome depends on the rows before it
// and they cannot be reordered freely.
TEST_P(SecondFactor, SignInCodesAreTakenOnceAndOnlyOneStepEitherSide) {
    const std::string secret = enrol();  // took the current step's code
    // Call the enrolment's step N. N is spent, N-1 lies before it, and N+2 is too far ahead; N+1
    // is accepted once and then refused because it is spent in turn. N-1 is within one step of
    // now, so its refusal comes from N having been used, not from the tolerance.
    const struct {
        const char* name;
        std::int64_t offset;
        bool accepted;
    } attempts[] = {
        {"the code that confirmed the enrolment", 0, false},
        {"the previous step's code", -1, false},
        {"two steps ahead", 2, false},
        {"the next step's code", 1, true},
        {"the next step's code again", 1, false},
    };
    for (const auto& a : attempts) {
        EXPECT_EQ(
            accept_second_factor_code(platform.platform().database(), platform.clock(),
                                      platform.platform().keys(), party, code(secret, a.offset)),
            a.accepted)
            << a.name;
    }
    // The last accepted step is N+1 and the clock now stands in N+3, so the current code belongs
    // to a step not yet used.
    platform.clock().advance(3 * kTotpStepSeconds);
    EXPECT_TRUE(accept_second_factor_code(platform.platform().database(), platform.clock(),
                                          platform.platform().keys(), party, code(secret)))
        << "a later step's code";
    // The code would suit the owner at this moment. The other party has no factor, and the answer
    // to that is a plain false.
    EXPECT_FALSE(accept_second_factor_code(platform.platform().database(), platform.clock(),
                                           platform.platform().keys(), other_party,
                                           code(secret, 1)))
        << "a party without the factor";
}

TEST_P(SecondFactor, PasswordSignInOfAnEnrolledPartyNeverOpensASession) {
    enrol();
    // Counted after the enrolment because the fixture's own sign-ins have already opened sessions;
    // the test compares against this number and not against zero.
    const auto sessions = platform.count("sessions");
    testing::PortalClient browser(platform);
    // The whole answer is the error, so the party's id is not given away before the second factor.
    EXPECT_EQ(sign_in(browser, owner), nlohmann::json({{"error", "mfa_required"}}));
    EXPECT_TRUE(browser.session_cookie().empty());
    // Without the right password nothing says that the factor is on.
    EXPECT_EQ(
        browser.sealed_post(kLogin, {{"email", owner.email}, {"password", "Wr0ng!pass"}}).json,
        nlohmann::json({{"error", "invalid_credentials"}}));
    // Covers both attempts: neither the right password nor the wrong one added a row.
    EXPECT_EQ(platform.count("sessions"), sessions);
}

// Walks one request through password, replayed code, repeated password and fresh code. The same
// request id is used throughout, so each refusal must leave the request waiting for its code.
TEST_P(SecondFactor, SingleSignOnAsksForTheCodeAfterThePassword) {
    const std::string secret = enrol();
    const auto id = open_sign_in();
    const auto asked =
        submit({{"request", id}, {"email", owner.email}, {"password", owner.password}});
    ASSERT_EQ(asked->status, 200);
    // The answer to the right password is another form, this time with a field for the code.
    EXPECT_NE(asked->body.find("name=\"code\""), std::string::npos);
    EXPECT_FALSE(asked->has_header("Location"));
    EXPECT_FALSE(asked->has_header("Set-Cookie")) << "a session from the password alone";

    // Neither the replayed code nor the password again moves the request on.
    const auto replayed = submit({{"request", id}, {"code", code(secret)}});
    EXPECT_EQ(replayed->status, 200);
    EXPECT_NE(replayed->body.find("role=\"alert\""), std::string::npos);
    EXPECT_FALSE(submit({{"request", id}, {"email", owner.email}, {"password", owner.password}})
                     ->has_header("Location"));

    // The offset of 1 is needed because the enrolment spent the current step.
    const auto approved = submit({{"request", id}, {"code", code(secret, 1)}});
    ASSERT_EQ(approved->status, 302);
    // The cookies are read by position: the session is expected first and the device second.
    EXPECT_TRUE(approved->get_header_value("Set-Cookie", 0).starts_with("meridel_session="));
    EXPECT_TRUE(approved->get_header_value("Set-Cookie", 1).starts_with("meridel_device_"))
        << "the browser is known to the account after both factors";
    const auto location = approved->get_header_value("Location");
    EXPECT_NE(location.find("code="), std::string::npos);
    EXPECT_EQ(location.find("error="), std::string::npos);
    EXPECT_FALSE(submit({{"request", id}, {"code", code(secret, 1)}})->has_header("Location"))
        << "the request is used up";
}

TEST_P(SecondFactor, SingleSignOnGivesUpAfterTooManyWrongCodes) {
    const std::string secret = enrol();
    const auto id = open_sign_in();
    submit({{"request", id}, {"email", owner.email}, {"password", owner.password}});
    // Attempts 1 to 4 show the form again. The fifth, sent after the loop, ends the request and
    // sends the browser back with an error.
    for (int attempt = 1; attempt < 5; ++attempt) {
        EXPECT_EQ(submit({{"request", id}, {"code", "000000"}})->status, 200) << attempt;
    }
    const auto refused = submit({{"request", id}, {"code", "000000"}});
    ASSERT_EQ(refused->status, 302);
    EXPECT_NE(refused->get_header_value("Location").find("error=access_denied"), std::string::npos);
    // The right code comes too late for this request.
    EXPECT_FALSE(submit({{"request", id}, {"code", code(secret, 1)}})->has_header("Location"));
}

TEST_P(SecondFactor, CodeGuessingAcrossFreshSignInsStopsWithinTheLimit) {
    const std::string secret = enrol();
    // Taken from the throttle's own setting, so the counts below follow if that limit changes.
    const auto limit = GuessThrottle::kCodePerParty.free_failures;
    // Each sign-in is started afresh with the right password and tries two wrong codes: the
    // count is the party's, so fresh sign-ins buy no fresh guesses.
    int checked = 0;
    std::string last_page;
    // This makes twice as many guesses as the limit allows. Two per request stays below the five
    // that end a request, so what stops them is the party's count.
    for (int attempt = 0; attempt < limit; ++attempt) {
        const auto id = open_sign_in();
        submit({{"request", id}, {"email", owner.email}, {"password", owner.password}});
        for (int wrong = 0; wrong < 2; ++wrong) {
            last_page = submit({{"request", id}, {"code", "000000"}})->body;
            // Counts the pages that judged the code. Once the party has to wait the page shows
            // another text and the count stands still.
            if (last_page.find("That code is not valid") != std::string::npos) ++checked;
        }
    }
    EXPECT_EQ(checked, limit);
    // The last guess falls in the waiting time. The pattern wants a number of minutes that does
    // not start with 0, so "0 minutes" would fail.
    EXPECT_TRUE(
        std::regex_search(last_page, std::regex("Too many attempts\\. Try again in [1-9][0-9]* "
                                                "minutes\\.")));

    // While the party waits even the right code is not checked, here or on the enrolment step.
    const auto id = open_sign_in();
    // The password step still has to be passed for this request, so that the code that follows is
    // stopped by the throttle and not by a request still waiting for a password.
    submit({{"request", id}, {"email", owner.email}, {"password", owner.password}});
    EXPECT_FALSE(submit({{"request", id}, {"code", code(secret, 1)}})->has_header("Location"));
    EXPECT_EQ(client.sealed_post(kVerify, {{"party_id", party}, {"code", "000000"}})
                  .json.value("error", ""),
              "too_many_attempts");

    // The request opened during the wait is used again afterwards, so the delay must fit within
    // its lifetime. The clock has also left the step the enrolment spent, which is why offset 0
    // works here.
    platform.clock().advance(GuessThrottle::kCodePerParty.first_delay_seconds);
    const auto approved = submit({{"request", id}, {"code", code(secret)}});
    ASSERT_EQ(approved->status, 302);
    EXPECT_NE(approved->get_header_value("Location").find("code="), std::string::npos);
}

TEST_P(SecondFactor, DisablingRestoresPasswordSignInAndStartsOverWithAFreshSecret) {
    const std::string secret = enrol();
    EXPECT_EQ(client.sealed_post(kDisable, {{"party_id", party}}).json,
              nlohmann::json({{"ok", true}}));
    testing::PortalClient browser(platform);
    // at() throws on an "mfa_required" answer, so this line also shows that the password alone is
    // enough again.
    EXPECT_EQ(sign_in(browser, owner).at("party_id"), party);
    const auto setup = client.sealed_post(kSetup, {{"party_id", party}}).json;
    EXPECT_EQ(setup.at("enrolled"), false);
    // A new secret matters because an authenticator that still holds the old one must not count as
    // enrolled again.
    EXPECT_NE(setup.at("secret"), secret);
}

// Runs the whole suite once for each storage kind; GetParam() in the fixture hands that kind to
// the platform.
INSTANTIATE_TEST_SUITE_P(Storage, SecondFactor, ::testing::ValuesIn(testing::every_storage()),
                         testing::storage_name);

}  // namespace
}  // namespace meridel::platform::identity
