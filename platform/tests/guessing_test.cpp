/*
 * Exercises the limits on guessing passwords and codes by sending sealed requests to a running
 * platform, once for each kind of storage. Tests use up the free failures of an account, an
 * address or a device, then check who is told to wait and who still gets in. The counts live in
 * the platform's database and the waits run on its clock, which tests move forward instead of
 * sleeping. The last tests cover guesses sent at the same time and a full password hashing queue,
 * where requests must be turned away without being counted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "billing/billing_logic.hpp"
#include "crypto/password_hash.hpp"
#include "identity/accounts.hpp"
#include "services/throttle.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

const std::string kLogin = "/api/zeruzo/api/v1/auth/login";
const std::string kAdminLogin = "/api/zizovirured/api/v1/admin/login";
const std::string kSignupCode = "/api/zeruzo/api/v1/signup/request-otp";
// The number may not start with 0, so a message telling someone to try again in 0 minutes fails
// the match.
const std::regex kWaitSentence("Too many attempts\\. Try again in [1-9][0-9]* minutes\\.");

/// One way in by password: the portal's sign-in or the console's.
struct Door {
    const char* name;
    std::string path;
    std::string email;
    std::string password;
    /// A field only a successful answer holds.
    const char* success_field;
};

/// The device cookie ("name=value") that an answer hands the browser, or empty.
std::string device_cookie_of(const testing::Answer& answer) {
    for (const auto& [name, value] : answer.headers) {
        if (name == "Set-Cookie" && value.starts_with("meridel_device_")) {
            // Drops attributes such as Path and keeps the pair a browser sends back. Without a
            // semicolon, find gives npos and substr keeps the whole value.
            return value.substr(0, value.find(';'));
        }
    }
    return {};
}

// Sets up one organisation with its admin and one console operator, both under kPassword, in a
// platform built anew for each test. Counts therefore never carry over from one test to another.
class Guessing : public testing::OnEachStorage {
  protected:
    void SetUp() override {
        const auto hash = hash_password(kPassword);
        ASSERT_TRUE(hash);
        const auto created = platform.platform().database().transaction([&](const Connection& c) {
            return identity::create_organisation(
                c, {"Acme", "acme.example", "Germany", kEmail, "Ada Lovelace", *hash},
                platform.clock());
        });
        ASSERT_TRUE(created) << created.failure().detail;
        ASSERT_TRUE(
            billing::ensure_operator(platform.platform().database(), platform.clock(), kPassword));
    }

    std::vector<Door> doors() const {
        return {{"portal", kLogin, kEmail, kPassword, "party_id"},
                {"console", kAdminLogin, billing::kConsoleAdminEmail, kPassword, "token"}};
    }

    /// A guess from a browser that carries `cookie` (none: a browser the platform never saw).
    testing::Answer guess(const std::string& path, const std::string& email,
                          const std::string& password, const std::string& cookie = {}) {
        // A new client for each guess keeps earlier answers from influencing this one, and lets
        // several threads call guess() at once without sharing a client.
        testing::PortalClient browser(platform);
        httplib::Headers headers;
        if (!cookie.empty()) headers.emplace("Cookie", cookie);
        return browser.sealed_post(path, {{"email", email}, {"password", password}}, headers);
    }

    // Adds up the failures over all rows of one kind. SUM over no rows is NULL, which COALESCE
    // turns into 0.
    std::int64_t counted(const std::string& kind) {
        return platform.platform().database().with([&](const Connection& c) {
            auto row =
                c.prepare("SELECT COALESCE(SUM(failures), 0) FROM guess_counts WHERE kind = ?");
            row.bind(1, kind);
            row.step();
            return row.integer(0);
        });
    }

    static constexpr const char* kEmail = "ada@acme.example";
    static constexpr const char* kPassword = "Corr3ct-Horse!";
    testing::TestPlatform platform{GetParam()};
};

TEST_P(Guessing, AKnownBrowserSignsInWhileItsAccountAndAddressAreFlooded) {
    for (const auto& door : doors()) {
        SCOPED_TRACE(door.name);
        // This has to come before the flood: only a successful sign-in from an unheld address
        // yields the cookie the rest of the loop relies on.
        const auto first = guess(door.path, door.email, door.password);
        ASSERT_TRUE(first.json.contains(door.success_field));
        const auto known = device_cookie_of(first);
        ASSERT_FALSE(known.empty());

        // Wrong guesses at the account, then at accounts that do not exist, all from this address.
        for (int i = 0; i < 8; ++i) guess(door.path, door.email, "Wrong-guess-1");
        // Uses a different name each time, so these failures add up on the address and not on any
        // one account.
        for (int i = 0; i < GuessThrottle::kPasswordPerAddress.free_failures + 2; ++i) {
            guess(door.path, "nobody" + std::to_string(i) + "@acme.example", "Wrong-guess-1");
        }

        // A browser the platform does not know is told to wait, in words, and nothing is checked.
        const auto stranger = guess(door.path, door.email, door.password);
        EXPECT_EQ(stranger.json.value("error", ""), "too_many_attempts");
        EXPECT_TRUE(std::regex_match(stranger.json.value("message", ""), kWaitSentence))
            << stranger.json;
        // The known browser is not held up by either count; a forged or another account's
        // cookie does not pass for it.
        EXPECT_TRUE(
            guess(door.path, door.email, door.password, known).json.contains(door.success_field));
        // Changes the end of the cookie and keeps its length. A value ending in "A" gets "BB" and
        // any other gets "AA", so the last character always differs from the real one.
        const auto forged =
            known.substr(0, known.size() - 2) + (known.ends_with("A") ? "BB" : "AA");
        EXPECT_EQ(guess(door.path, door.email, door.password, forged).json.value("error", ""),
                  "too_many_attempts");

        // The known browser's own wrong guesses are limited on their own count.
        int checked = 0;
        for (int i = 0; i < GuessThrottle::kPasswordPerDevice.free_failures + 3; ++i) {
            const auto answer = guess(door.path, door.email, "Wrong-guess-2", known);
            if (answer.json.value("error", "") == "invalid_credentials") ++checked;
        }
        EXPECT_EQ(checked, GuessThrottle::kPasswordPerDevice.free_failures);
        // The next door's first sign-in comes from the same address and must succeed, so the waits
        // built up here have to run out first.
        platform.clock().advance(GuessThrottle::kDay);
    }
}

TEST_P(Guessing, WrongGuessesAtUnknownAccountsHoldAnAddressForAMinuteAtMost) {
    const auto& address = GuessThrottle::kPasswordPerAddress;
    // However long the flood goes on, the wait it causes never grows past the address's ceiling.
    for (int round = 0; round < 12; ++round) {
        for (int i = 0; i < address.free_failures + 1; ++i) {
            guess(kLogin, "nobody" + std::to_string(i) + "@acme.example", "Wrong-guess");
        }
        // This account has had no wrong guess of its own, so the wait can only come from the
        // address.
        const auto held = guess(kLogin, kEmail, kPassword);
        ASSERT_EQ(held.json.value("error", ""), "too_many_attempts") << round;
        EXPECT_LE(held.json.at("retry_after").get<std::int64_t>(), address.max_delay_seconds);
        // Moves on by exactly the ceiling, the longest wait allowed. After the last round that
        // must be enough for the sign-in below to succeed.
        platform.clock().advance(address.max_delay_seconds);
    }
    EXPECT_TRUE(guess(kLogin, kEmail, kPassword).json.contains("party_id"));
}

TEST_P(Guessing, CouponAndSignUpCodeGuessesAreLimitedPerAddress) {
    struct Case {
        const char* name;
        std::string path;
        // Builds the i-th wrong body with a new code or id each time, so a limit kept per code
        // would never trigger and only one per address can.
        std::function<nlohmann::json(int)> wrong;
        int free;
    };
    const std::vector<Case> cases = {
        {"coupon codes", "/api/zizovirured/api/v1/billing/coupons/validate",
         [](int i) {
             return nlohmann::json{{"code", "NO-SUCH-" + std::to_string(i)}, {"subtotal", 100}};
         },
         GuessThrottle::kCouponPerAddress.free_failures},
        {"sign-up codes", "/api/zeruzo/api/v1/signup/verify-otp",
         [](int i) {
             return nlohmann::json{{"otp_id", "otp-" + std::to_string(i)}, {"code", "123456"}};
         },
         GuessThrottle::kSignupCodePerAddress.free_failures},
    };
    // The clock is not moved between the cases, so the sign-up codes get their full allowance only
    // if coupon failures are counted apart from them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::PortalClient browser(platform);
        for (int i = 0; i < c.free; ++i) {
            EXPECT_NE(browser.sealed_post(c.path, c.wrong(i)).json.value("error", ""),
                      "too_many_attempts")
                << i;
        }
        // The guesses above were numbered 0 to free - 1, so this is the first one past the
        // allowance.
        const auto refused = browser.sealed_post(c.path, c.wrong(c.free)).json;
        EXPECT_EQ(refused.value("error", ""), "too_many_attempts");
        EXPECT_TRUE(std::regex_match(refused.value("message", ""), kWaitSentence)) << refused;
    }
}

TEST_P(Guessing, ConcurrentWrongGuessesAreAllCounted) {
    constexpr int kGuesses = 64;
    // Sized before any thread starts: each thread writes only its own element and the vector never
    // reallocates, so no lock is needed. The results are read only after every thread has been
    // joined.
    std::vector<std::string> words(kGuesses);
    std::vector<std::thread> guessers;
    for (int i = 0; i < kGuesses; ++i) {
        // Captures i by value, because the loop changes it while the threads run.
        guessers.emplace_back([&, i] {
            const auto answer = guess(kLogin, kEmail, "Wrong-guess-" + std::to_string(i));
            words[i] = answer.status == 503 ? "busy" : answer.json.value("error", "");
        });
    }
    for (auto& guesser : guessers) guesser.join();

    const auto checked = std::count(words.begin(), words.end(), "invalid_credentials");
    const auto refused = std::count(words.begin(), words.end(), "too_many_attempts");
    const auto busy = std::count(words.begin(), words.end(), "busy");
    // Each guess must end in one of the three ways; any other error or an empty answer makes the
    // sum fall short.
    EXPECT_EQ(checked + refused + busy, kGuesses);
    // If checking the limit and recording the failure were separate steps, guesses running
    // together could all see a low count and more than the allowance would be checked.
    EXPECT_LE(checked, GuessThrottle::kPasswordPerAccount.free_failures);
    // Every checked guess is recorded once, with no update lost, and refused or busy ones add
    // nothing.
    EXPECT_EQ(counted("password-account"), checked);
    // The right password, sent now, finds the account waiting.
    EXPECT_EQ(guess(kLogin, kEmail, kPassword).json.value("error", ""), "too_many_attempts");
}

TEST_P(Guessing, AFullHashingQueueAnswersBusyAndCountsNothing) {
    std::vector<HashingSlot> taken;
    while (auto slot = HashingSlot::take()) taken.push_back(std::move(*slot));
    ASSERT_EQ(taken.size(), static_cast<std::size_t>(HashingSlot::kPlaces));

    struct Case {
        const char* name;
        std::string path;
        nlohmann::json body;
    };
    // The sign-in passwords are correct, so the 503 cannot be the result of a failed check.
    const std::vector<Case> cases = {
        {"portal sign-in", kLogin, {{"email", kEmail}, {"password", kPassword}}},
        {"console sign-in",
         kAdminLogin,
         {{"email", billing::kConsoleAdminEmail}, {"password", kPassword}}},
        {"sign-up",
         kSignupCode,
         {{"organisation_name", "Globex Corporation"},
          {"organisation_domain", "globex.example"},
          {"admin_email", "hank@globex.example"},
          {"admin_name", "Hank Scorpio"},
          {"password", "Qz7!mnbvcxLk"},
          {"country_code", "Germany"},
          {"alt_email", ""},
          {"mailbox_live", true}}},
    };
    testing::PortalClient browser(platform);
    for (const auto& c : cases) {
        const auto answer = browser.sealed_post(c.path, c.body);
        EXPECT_EQ(answer.status, 503) << c.name;
        EXPECT_EQ(answer.json, nlohmann::json({{"error", "busy"}})) << c.name;
        const auto retry = answer.headers.find("Retry-After");
        ASSERT_NE(retry, answer.headers.end()) << c.name;
        EXPECT_EQ(retry->second, std::to_string(HashingSlot::kRetryAfterSeconds)) << c.name;
    }
    // A busy answer must leave no trace: a correct password is not held against anyone, and no
    // sign-up is left half made.
    EXPECT_EQ(platform.count("guess_counts"), 0);
    EXPECT_EQ(platform.count("signup_requests"), 0);

    // Destroying one slot gives its place back, and a single free place is enough for a sign-in.
    taken.pop_back();
    EXPECT_TRUE(guess(kLogin, kEmail, kPassword).json.contains("party_id"));
}

INSTANTIATE_TEST_SUITE_P(Storage, Guessing, ::testing::ValuesIn(testing::every_storage()),
                         testing::storage_name);

}  // namespace
}  // namespace meridel::platform
