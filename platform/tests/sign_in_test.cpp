/*
 * Drives the portal's and the console's password sign-in over HTTP, against each storage and with
 * a clock that the tests move by hand. SetUp writes two organisations straight into the database,
 * so the tests know both administrators' passwords; sealed posts then sign in, and the cookie or
 * token gained is tried on later calls. A client keeps its session cookie between calls, so a test
 * that needs an unrelated visitor makes a new client. Idle limits and guessing delays are reached
 * by advancing the clock, not by waiting.
 */
#include <gtest/gtest.h>

#include "billing/admin_tokens.hpp"
#include "billing/billing_logic.hpp"
#include "core/random.hpp"
#include "crypto/password_hash.hpp"
#include "identity/accounts.hpp"
#include "seed/demo_seed.hpp"
#include "services/throttle.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

using billing::ensure_operator;
using billing::kAdminTokenIdleSeconds;
using billing::kConsoleAdminEmail;

const std::string kLogin = "/api/zeruzo/api/v1/auth/login";
const std::string kAdminLogin = "/api/zizovirured/api/v1/admin/login";
const std::string kProfile = "/api/zizovirured/api/v1/me?party_id=";

class SignIn : public testing::OnEachStorage {
  protected:
    void SetUp() override {
        first = organisation("Halvorsen Marine Logistics", "halvorsen-marine.example");
        second = organisation("Quillfeather Press", "quillfeather.example");
    }

    /// An organisation whose root administrator has a password of its own (the demonstration
    /// portfolio would do, but hashes thirty passwords for the two needed here).
    SeededAccount organisation(const std::string& name, const std::string& domain) {
        // The fixed start and end give an upper-case letter, lower-case letters, a digit and
        // punctuation whatever the random part holds; the whole is 3 + 10 + 3 = 16 characters.
        SeededAccount account{name, "admin@" + domain,
                              "Dm-" + random_token().substr(0, 10) + "7a!"};
        // Hashed before the transaction opens, so that the slow hash does not keep it open.
        const auto hash = hash_password(account.password);
        // The ASSERT macros need a function that returns void, so a helper that returns a value
        // can only use EXPECT.
        EXPECT_TRUE(hash);
        const auto party = platform.platform().database().transaction([&](const Connection& c) {
            return identity::create_organisation(
                c, {name, domain, "Germany", account.email, "Admin of " + name, *hash},
                platform.clock());
        });
        EXPECT_TRUE(party);
        return account;
    }

    // The client is built from the platform, so the platform comes first and is destroyed last.
    testing::TestPlatform platform{GetParam()};
    testing::PortalClient client{platform};
    SeededAccount first;
    SeededAccount second;
};

TEST_P(SignIn, PasswordSignInAnswersThePartyAndOpensASession) {
    const auto answer =
        client.sealed_post(kLogin, {{"email", first.email}, {"password", first.password}});
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.content_type, "application/meridel-sealed; v=1");
    for (const char* field :
         {"party_id", "tenant_id", "display_name", "is_admin", "handle", "org_domain"}) {
        EXPECT_TRUE(answer.json.contains(field)) << field;
    }
    EXPECT_FALSE(client.session_cookie().empty());
    // The profile is readable only with a session, so this shows that the cookie works and belongs
    // to the party just answered.
    EXPECT_EQ(client.get(kProfile + answer.json.at("party_id").get<std::string>()).status, 200);
    // Addresses compare without case and surrounding space.
    testing::PortalClient other(platform);
    // A new client has no cookie, so the same party can come only from the address and the
    // password.
    EXPECT_EQ(other
                  .sealed_post(kLogin,
                               {{"email", "  " + first.email + " "}, {"password", first.password}})
                  .json.at("party_id"),
              answer.json.at("party_id"));
}

TEST_P(SignIn, WrongCredentialsAreRefusedWithoutASession) {
    // These cover a password that is right for another account, a near miss, an unknown address
    // and an empty password. Three of the four name first.email, so the loop relies on the
    // throttle allowing at least three free failures for an account.
    const std::pair<std::string, std::string> attempts[] = {
        {first.email, second.password},
        {first.email, first.password + "x"},
        {"nobody@nowhere.example", first.password},
        {first.email, ""},
    };
    for (const auto& [email, password] : attempts) {
        const auto answer = client.sealed_post(kLogin, {{"email", email}, {"password", password}});
        // A refusal is told by the error in the body, not by the status. The unknown address gets
        // the very answer a wrong password gets, so the answer does not reveal which accounts
        // exist.
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.json, nlohmann::json({{"error", "invalid_credentials"}})) << email;
    }
    EXPECT_TRUE(client.session_cookie().empty());
    // The client's missing cookie would not show a session row that was written all the same, so
    // the table is counted too.
    EXPECT_EQ(platform.count("sessions"), 0);
}

TEST_P(SignIn, APartyReadsOnlyItsOwnProfile) {
    const auto mine =
        client.sealed_post(kLogin, {{"email", first.email}, {"password", first.password}});
    testing::PortalClient other(platform);
    const auto theirs =
        other.sealed_post(kLogin, {{"email", second.email}, {"password", second.password}});
    const std::string my_id = mine.json.at("party_id");
    const std::string their_id = theirs.json.at("party_id");

    EXPECT_EQ(client.get(kProfile + my_id).json.at("email"), first.email);
    EXPECT_EQ(client.get("/api/zizovirured/api/v1/me").status, 400) << "no party_id";
    // 403 is for a valid session that asks for another party, while 401 below is for a request
    // with no valid session at all.
    EXPECT_EQ(client.get(kProfile + their_id).status, 403);
    EXPECT_EQ(other.get(kProfile + my_id).status, 403);

    testing::PortalClient stranger(platform);
    EXPECT_EQ(stranger.get(kProfile + my_id).status, 401);
    // The cookie's name is right but no session has this token, so the name alone must not be
    // enough.
    stranger.set_session_cookie("meridel_session=forged-token");
    EXPECT_EQ(stranger.get(kProfile + my_id).status, 401);
}

TEST_P(SignIn, OperatorSignsInToTheConsoleWithItsOwnPassword) {
    // The result has two levels: the outer one tells whether the call worked, the inner one
    // whether there is a generated password to show. With a password given, the inner one stays
    // empty.
    auto generated =
        ensure_operator(platform.platform().database(), platform.clock(), "Op3rator!pass");
    ASSERT_TRUE(generated);
    EXPECT_FALSE(*generated);
    // A second start keeps the account and shows nothing.
    EXPECT_FALSE(*ensure_operator(platform.platform().database(), platform.clock(), std::nullopt));

    // The address is sent in mixed case, and the answer carries the stored spelling.
    const auto answer = client.sealed_post(
        kAdminLogin, {{"email", "Operator@Ostrel.example"}, {"password", "Op3rator!pass"}});
    EXPECT_EQ(answer.json.at("email"), kConsoleAdminEmail);
    EXPECT_EQ(answer.json.at("name"), "Ostrel Operations");
    EXPECT_GE(answer.json.at("token").get<std::string>().size(), 40u);

    // c_str() gives both pairs the same type, which the braced list needs to deduce its element.
    // The second pair is a valid portal administrator, who must still be refused at the console.
    for (const auto& [email, password] : {std::pair{kConsoleAdminEmail, "wrong"},
                                          std::pair{first.email.c_str(), first.password.c_str()}}) {
        EXPECT_EQ(client.sealed_post(kAdminLogin, {{"email", email}, {"password", password}}).json,
                  nlohmann::json({{"error", "invalid_credentials"}}));
    }
    // One successful sign-in and two refusals leave one token.
    EXPECT_EQ(platform.count("admin_tokens"), 1);
}

TEST_P(SignIn, AdminTokensEndAfterEightIdleHours) {
    ASSERT_TRUE(ensure_operator(platform.platform().database(), platform.clock(), "Op3rator!pass"));
    const auto token = client
                           .sealed_post(kAdminLogin, {{"email", kConsoleAdminEmail},
                                                      {"password", "Op3rator!pass"}})
                           .json.at("token")
                           .get<std::string>();
    const auto& tokens = platform.platform().services().admin_tokens;
    EXPECT_TRUE(tokens.operator_of(token));
    // With a limit of L seconds, the token is used at 0, at L - 1 and at 2L - 2. It is then older
    // than L but was never idle for that long, so it still holds.
    platform.clock().advance(kAdminTokenIdleSeconds - 1);
    EXPECT_TRUE(tokens.operator_of(token)) << "a use just before the limit keeps it";
    platform.clock().advance(kAdminTokenIdleSeconds - 1);
    EXPECT_TRUE(tokens.operator_of(token)) << "each use starts the idle time anew";
    // The limit itself counts as expired: L - 1 idle seconds pass and L do not.
    platform.clock().advance(kAdminTokenIdleSeconds);
    EXPECT_FALSE(tokens.operator_of(token));
    // With the clock wound back, a token judged by the time alone would be valid again, so this
    // refusal shows that the expiry was made lasting when it was found.
    platform.clock().advance(-kAdminTokenIdleSeconds);
    EXPECT_FALSE(tokens.operator_of(token)) << "an expired token stays expired";
    EXPECT_FALSE(tokens.operator_of("not-a-token"));
    // Only the hash is stored.
    EXPECT_EQ(platform.platform().database().with([&](const Connection& c) {
        auto row = c.prepare("SELECT COUNT(*) FROM admin_tokens WHERE token_hash = ?");
        row.bind(1, token);
        row.step();
        return row.integer(0);
    }),
              0);
}

TEST_P(SignIn, GuessesWaitAGrowingDelayAndARefusedGuessSaysItWasNotChecked) {
    // Each guess comes from a new client, so no cookie or other client state carries over; the
    // delay has to be kept for the account on the server.
    const auto login = [&](const std::string& email, const std::string& password) {
        testing::PortalClient fresh(platform);
        return fresh.sealed_post(kLogin, {{"email", email}, {"password", password}}).json;
    };
    const nlohmann::json wrong = {{"error", "invalid_credentials"}};
    const auto free = GuessThrottle::kPasswordPerAccount.free_failures;
    // An account that exists and one that does not are answered alike.
    for (const auto& email : {first.email, std::string("nobody@nowhere.example")}) {
        SCOPED_TRACE(email);
        // The free failures are answered as plain wrong credentials; the next guess is the first
        // to be refused unchecked.
        for (int guess = 0; guess < free; ++guess) EXPECT_EQ(login(email, "Wrong-guess-1"), wrong);
        const auto refused = login(email, "Wrong-guess-1");
        EXPECT_EQ(refused.value("error", ""), "too_many_attempts");
        // The message speaks in whole minutes and retry_after in seconds, so a wait of one second
        // is shown as 1 minute.
        EXPECT_EQ(refused.value("message", ""), "Too many attempts. Try again in 1 minutes.");
        EXPECT_EQ(refused.value("retry_after", 0), 1);
    }
    // The account waits now: even the right password is not checked.
    EXPECT_EQ(login(first.email, first.password).value("error", ""), "too_many_attempts");
    platform.clock().advance(1);
    EXPECT_TRUE(login(first.email, first.password).contains("party_id"));
    // A success clears the account; another account was never held up by it.
    EXPECT_TRUE(login(second.email, second.password).contains("party_id"));

    // Each further failure doubles the wait, up to the ceiling.
    for (int guess = 0; guess < free; ++guess) login(first.email, "Wrong-guess-2");
    std::int64_t expected = GuessThrottle::kPasswordPerAccount.first_delay_seconds;
    // Each round reads the wait from a refused guess, lets it pass and then fails once more, which
    // doubles it: from a first delay of 1 the waits run 1, 2, 4, 8 and on to the ceiling. The
    // refused guess sends the right password, so checking it by mistake would sign in and break
    // the series; it must not count as a failure either, or the wait would grow twice a round.
    for (int doubling = 0; doubling < 12; ++doubling) {
        const auto wait = login(first.email, first.password).value("retry_after", 0);
        EXPECT_EQ(wait, expected) << doubling;
        platform.clock().advance(wait);
        EXPECT_EQ(login(first.email, "Wrong-guess-2"), wrong) << doubling;
        expected = std::min(expected * 2, GuessThrottle::kPasswordPerAccount.max_delay_seconds);
    }
    // After the loop, expected holds the wait begun by the last wrong guess.
    platform.clock().advance(expected);
    EXPECT_TRUE(login(first.email, first.password).contains("party_id"));
}

// A TEST_P body runs only through an instantiation; this one runs each of them once for every
// storage listed.
INSTANTIATE_TEST_SUITE_P(Storage, SignIn, ::testing::ValuesIn(testing::every_storage()),
                         testing::storage_name);

}  // namespace
}  // namespace meridel::platform
