/*
 * Follows a sign-up from the application, through the code sent by mail, to a new organisation
 * with a signed-in administrator, on each storage. request_code() posts an application and returns
 * the id of the pending request, latest_code() supplies the code for an address, and verify()
 * brings the two together. Until a code is verified no organisation exists. The tests also cover
 * what ends a request: success, replacement by a newer one, too many wrong codes, or age, which is
 * reached by advancing the clock.
 */
#include <gtest/gtest.h>

#include <latch>
#include <regex>
#include <thread>

#include "identity/signup.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

using identity::kSignupCodeLifetimeSeconds;
using identity::kSignupCodeMaxFailures;

const std::string kRequestOtp = "/api/zeruzo/api/v1/signup/request-otp";
const std::string kVerifyOtp = "/api/zeruzo/api/v1/signup/verify-otp";

// As it stands this application is accepted, so a test changes only the field it is about. The
// address is built from the domain, which keeps the two consistent when another domain is passed.
nlohmann::json application(const std::string& name = "Acme Rockets",
                           const std::string& domain = "acme-rockets.example") {
    return {{"organisation_name", name},
            {"organisation_domain", domain},
            {"admin_email", "wile@" + domain},
            {"admin_name", "Wile Coyote"},
            {"password", "Qz7!mnbvcx"},
            {"country_code", "United States"},
            {"alt_email", ""},
            {"mailbox_live", true}};
}

class SignupFlow : public testing::OnEachStorage {
  protected:
    testing::TestPlatform platform{GetParam()};
    testing::PortalClient client{platform};

    std::string request_code(const nlohmann::json& app = application()) {
        const auto answer = client.sealed_post(kRequestOtp, app);
        EXPECT_EQ(answer.status, 200);
        EXPECT_FALSE(answer.json.contains("error")) << answer.json;
        // An answer without an id gives an empty string, so a refused request fails the checks
        // above and does not throw here.
        return answer.json.value("otp_id", "");
    }
    testing::Answer verify(const std::string& otp_id, const std::string& code) {
        return client.sealed_post(kVerifyOtp, {{"otp_id", otp_id}, {"code", code}});
    }
    // The result always differs from the real code, even when that happens to be 000000.
    static std::string wrong(const std::string& code) {
        return code == "000000" ? "111111" : "000000";
    }
};

TEST_P(SignupFlow, VerifiedCodeCreatesTheOrganisationAndASession) {
    const auto requested = client.sealed_post(kRequestOtp, application());
    EXPECT_EQ(requested.content_type, "application/meridel-sealed; v=1");
    EXPECT_EQ(requested.json.at("delivery_email"), "wile@acme-rockets.example");
    // Asking for a code stores a pending request but must not create the organisation yet.
    EXPECT_EQ(platform.count("tenants"), 0);

    const std::string code = client.latest_code("wile@acme-rockets.example");
    ASSERT_EQ(code.size(), 6u);
    const auto verified = verify(requested.json.at("otp_id"), code);
    ASSERT_EQ(verified.status, 200);
    const auto& party = verified.json;
    EXPECT_EQ(party.at("email"), "wile@acme-rockets.example");
    EXPECT_EQ(party.at("org_name"), "Acme Rockets");
    EXPECT_EQ(party.at("org_domain"), "acme-rockets.example");
    EXPECT_EQ(party.at("country"), "United States");
    EXPECT_EQ(party.at("is_admin"), true);
    // regex_match has to match the whole text, so the handle is exactly 32 letters and digits.
    EXPECT_TRUE(
        std::regex_match(party.at("handle").get<std::string>(), std::regex("[a-zA-Z0-9]{32}")));

    const auto cookie = std::find_if(verified.headers.begin(), verified.headers.end(),
                                     [](const auto& h) { return h.first == "Set-Cookie"; });
    ASSERT_NE(cookie, verified.headers.end());
    // Browsers accept SameSite=None only together with Secure, so losing either flag would change
    // when the cookie is sent.
    for (const char* flag : {"HttpOnly", "Secure", "SameSite=None", "Path=/"}) {
        EXPECT_NE(cookie->second.find(flag), std::string::npos) << flag;
    }
    const auto profile = client.get("/api/zizovirured/api/v1/me?party_id=" +
                                    party.at("party_id").get<std::string>());
    EXPECT_EQ(profile.status, 200);
    EXPECT_EQ(profile.json.at("tenant_id"), party.at("tenant_id"));

    // The code is spent, and the name and domain are now taken.
    EXPECT_EQ(verify(requested.json.at("otp_id"), code).json.at("error"), "otp_expired");
    // Here both the name and the domain are taken and the name is reported; only with another name
    // does the word for the domain appear.
    EXPECT_EQ(client.sealed_post(kRequestOtp, application()).json.at("error"),
              "organisation_name_taken");
    EXPECT_EQ(client.sealed_post(kRequestOtp, application("Other Name")).json.at("error"),
              "organisation_domain_taken");
}

// The same sign-up confirmed from several connections at once makes one organisation.
TEST_P(SignupFlow, ASignUpConfirmedConcurrentlyMakesOneAccount) {
    const std::string otp_id = request_code();
    const std::string code = client.latest_code("wile@acme-rockets.example");
    constexpr int kConfirmations = 4;
    // Each thread gets a client of its own, made before any thread starts, so the threads share no
    // connection or cookie.
    std::vector<std::unique_ptr<testing::PortalClient>> clients;
    for (int i = 0; i < kConfirmations; ++i) {
        clients.push_back(std::make_unique<testing::PortalClient>(platform));
    }
    // No thread posts before all four have arrived, so that the confirmations overlap instead of
    // running one after another.
    std::latch start(kConfirmations);
    std::vector<std::string> words(kConfirmations);
    std::vector<std::thread> confirmations;
    for (int i = 0; i < kConfirmations; ++i) {
        // The index is captured by value, because the loop changes i while the threads are
        // starting.
        confirmations.emplace_back([&, i] {
            start.arrive_and_wait();
            const auto answer = clients[static_cast<std::size_t>(i)]->sealed_post(
                kVerifyOtp, {{"otp_id", otp_id}, {"code", code}});
            // Each thread writes only its own element and the vector keeps its size, so no lock is
            // needed; the words are read after the joins. An answer without an error becomes
            // "made", so the four words must be one "made" and three "otp_expired".
            words[static_cast<std::size_t>(i)] = answer.json.value("error", "made");
        });
    }
    for (auto& thread : confirmations) thread.join();
    EXPECT_EQ(std::count(words.begin(), words.end(), "made"), 1);
    EXPECT_EQ(std::count(words.begin(), words.end(), "otp_expired"), kConfirmations - 1);
    EXPECT_EQ(platform.count("tenants"), 1);
    EXPECT_EQ(platform.count("parties"), 1);
}

TEST_P(SignupFlow, WrongCodesCountUntilTheRequestLocks) {
    const std::string otp_id = request_code();
    const std::string code = client.latest_code("wile@acme-rockets.example");
    // The failure that reaches the maximum is the one that locks: with a maximum of 5, the first
    // four answer otp_mismatch and the fifth too_many_attempts.
    for (int attempt = 1; attempt < kSignupCodeMaxFailures; ++attempt) {
        EXPECT_EQ(verify(otp_id, wrong(code)).json.at("error"), "otp_mismatch") << attempt;
    }
    EXPECT_EQ(verify(otp_id, wrong(code)).json.at("error"), "too_many_attempts");
    // Locked: even the right code no longer opens it.
    EXPECT_EQ(verify(otp_id, code).json.at("error"), "too_many_attempts");
    // The right code was tried after the lock, so empty tables show that it had no effect.
    EXPECT_EQ(platform.count("tenants"), 0);
    EXPECT_EQ(platform.count("sessions"), 0);
}

TEST_P(SignupFlow, CodesExpireAfterTenMinutes) {
    const std::string first = request_code();
    const std::string first_code = client.latest_code("wile@acme-rockets.example");
    platform.clock().advance(kSignupCodeLifetimeSeconds - 1);
    const std::string second = request_code();
    const std::string second_code = client.latest_code("wile@acme-rockets.example");
    platform.clock().advance(1);
    EXPECT_EQ(verify(first, first_code).json.at("error"), "otp_expired");
    // An id that was never issued gets the same word as an expired one, so the answer does not
    // tell the two apart.
    EXPECT_EQ(verify("otp-unknown", first_code).json.at("error"), "otp_expired");
    // This code is one second old and is judged by its own age, not by that of the first request.
    EXPECT_EQ(verify(second, second_code).status, 200);
    EXPECT_FALSE(verify(second, second_code).json.empty());
}

TEST_P(SignupFlow, ANewCodeReplacesTheOldOneAndBuysNoMoreGuesses) {
    const std::string first = request_code();
    const std::string first_code = client.latest_code("wile@acme-rockets.example");
    EXPECT_EQ(verify(first, wrong(first_code)).json.at("error"), "otp_mismatch");

    const std::string second = request_code();
    const std::string second_code = client.latest_code("wile@acme-rockets.example");
    EXPECT_EQ(verify(first, first_code).json.at("error"), "otp_expired") << "replaced";
    // The new request takes the place of the old row and is not added beside it.
    EXPECT_EQ(platform.count("signup_requests"), 1);
    // The wrong try made against the first code still counts against the second.
    for (int attempt = 2; attempt < kSignupCodeMaxFailures; ++attempt) {
        EXPECT_EQ(verify(second, wrong(second_code)).json.at("error"), "otp_mismatch") << attempt;
    }
    EXPECT_EQ(verify(second, wrong(second_code)).json.at("error"), "too_many_attempts");
    // Asking again must not lift the lock, or an applicant could buy new guesses with each new
    // code.
    EXPECT_EQ(client.sealed_post(kRequestOtp, application()).json.value("error", ""),
              "too_many_attempts");
}

TEST_P(SignupFlow, CodesSentToOneApplicantAreCapped) {
    // All of these are sent at the same moment of the clock, so none has expired when the next one
    // is refused; request_code() itself checks that each was accepted.
    for (int sent = 0; sent < identity::kSignupCodeMaxSends; ++sent) request_code();
    EXPECT_EQ(client.sealed_post(kRequestOtp, application()).json.value("error", ""),
              "too_many_attempts");
    // Once the last code has expired the applicant may start again.
    platform.clock().advance(kSignupCodeLifetimeSeconds);
    EXPECT_FALSE(request_code().empty());
}

TEST_P(SignupFlow, RefusesApplicationsWithTheWordsThePortalMaps) {
    struct Case {
        const char* name;
        // Only the fields that differ from the accepted application are given.
        nlohmann::json change;
        const char* word;
    };
    // The short password has seven characters. The others are long enough but contain a space, the
    // "wile" of the address, or the domain's "acme-rockets", which is found even when written with
    // capitals.
    const Case cases[] = {
        {"password too short", {{"password", "Qz7!abc"}}, "password_policy"},
        {"password with a space", {{"password", "Qz7!mnb vcx"}}, "password_policy"},
        {"password holding the local part", {{"password", "Qz7!wile-x"}}, "password_policy"},
        {"password holding the domain's label", {{"password", "Acme-Rockets1"}}, "password_policy"},
        {"inactive mailbox without alternate", {{"mailbox_live", false}}, "alt_email_required"},
        {"inactive mailbox with a bad alternate",
         {{"mailbox_live", false}, {"alt_email", "nobody"}},
         "alt_email_required"},
    };
    for (const auto& c : cases) {
        nlohmann::json app = application();
        // update() replaces the named keys and leaves the rest, and each case starts from a fresh
        // application, so a refusal can come only from its own change.
        app.update(c.change);
        EXPECT_EQ(client.sealed_post(kRequestOtp, app).json.value("error", ""), c.word) << c.name;
    }
    // A refused application must leave neither a stored request nor a message waiting to be sent.
    EXPECT_EQ(platform.count("signup_requests"), 0);
    EXPECT_EQ(platform.count("outbox"), 0);

    nlohmann::json alternate = application();
    // The alternate address is trimmed and put in lower case, and with the main mailbox inactive
    // the code goes there.
    alternate.update({{"mailbox_live", false}, {"alt_email", " Wile@Elsewhere.example "}});
    EXPECT_EQ(client.sealed_post(kRequestOtp, alternate).json.at("delivery_email"),
              "wile@elsewhere.example");
    EXPECT_EQ(client.latest_code("wile@elsewhere.example").size(), 6u);
}

TEST_P(SignupFlow, AvailabilityChecksFollowRegisteredOrganisations) {
    const std::string otp_id = request_code();
    // The organisation has to be registered before the checks below; if this failed, the name
    // would not be reported as taken.
    verify(otp_id, client.latest_code("wile@acme-rockets.example"));

    const std::string names = "/api/zeruzo/api/v1/orgs/name-availability?n=";
    const std::string domains = "/api/zeruzo/api/v1/orgs/domain-availability?d=";
    EXPECT_EQ(client.get(names + "Acme%20Rockets").json.at("available"), false);
    // The query decodes to " acme  ROCKETS": outer spaces, repeated inner spaces and case make no
    // difference when names are compared.
    const auto taken = client.get(names + "%20acme%20%20ROCKETS").json;
    EXPECT_EQ(taken.at("reason"), "taken");
    EXPECT_EQ(taken.at("registered_domain"), "acme-rockets.example");
    EXPECT_EQ(client.get(names + "Road%20Runner%20Inc").json.at("available"), true);
    EXPECT_EQ(client.get(names + "a").json.at("reason"), "invalid");

    EXPECT_EQ(client.get(domains + "ACME-rockets.example").json.at("reason"), "taken");
    EXPECT_EQ(client.get(domains + "roadrunner.example").json.at("available"), true);
    // More than two labels are fine, but a single label, or an empty one as between the two dots
    // of "a..b", is invalid.
    EXPECT_EQ(client.get(domains + "three.label.example").json.at("available"), true);
    EXPECT_EQ(client.get(domains + "localhost").json.at("reason"), "invalid");
    EXPECT_EQ(client.get(domains + "a..b").json.at("reason"), "invalid");
}

INSTANTIATE_TEST_SUITE_P(Storage, SignupFlow, ::testing::ValuesIn(testing::every_storage()),
                         testing::storage_name);

}  // namespace
}  // namespace meridel::platform
