/*
 * Checks parse_options by giving it argument lists and examining what comes back: either an
 * options value or a failure whose detail is the message text. Tests mostly start from one
 * accepted command line, serve with a web root, then add the option in question and compare the
 * resulting value or the exact wording of the refusal. Loops over inputs stream the current entry
 * into the assertion, so a failure tells which one broke. The tests share no state and can run in
 * any order.
 */
#include "app/options.hpp"

#include <gtest/gtest.h>

namespace meridel::platform {
namespace {

TEST(Options, ServeListensOnLoopbackUnlessAnotherLiteralAddressIsNamed) {
    const auto plain = parse_options({"serve", "--web-root", "ui/dist"});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->host, "127.0.0.1");

    // Only the host varies. The same line without --host was accepted above, so a refusal comes
    // from the host.
    const auto host_option = [](const std::string& host) {
        return parse_options({"serve", "--web-root", "ui/dist", "--host", host});
    };
    // An accepted host is kept as written: localhost is not turned into 127.0.0.1.
    for (const char* host :
         {"127.0.0.1", "127.1.2.3", "localhost", "::1", "0.0.0.0", "10.0.0.1", "::", "fd00::7"}) {
        const auto options = host_option(host);
        ASSERT_TRUE(options) << host;
        EXPECT_EQ(options->host, host);
    }
    // Names (even those that look like loopback addresses) may resolve to any machine.
    for (const char* host : {"127.example.com", "127.0.0.1.nip.io", "platform.example", ""}) {
        // Two of these begin with "127.", so checking the prefix alone would let them through. An
        // empty host is refused too, rather than falling back to the default.
        const auto options = host_option(host);
        ASSERT_FALSE(options) << host;
        EXPECT_EQ(options.failure().detail, "--host must be localhost or a literal IP address")
            << host;
    }
}

TEST(Options, TheOriginIsAnHttpsOriginWithNothingAfterIt) {
    const auto origin_option = [](const std::string& origin) {
        return parse_options({"serve", "--web-root", "ui/dist", "--origin", origin});
    };
    // Unlike the host, the origin has no default: left out, it stays unset.
    EXPECT_FALSE(parse_options({"serve", "--web-root", "ui/dist"})->origin);
    // The port may be missing, and an IPv6 host keeps its brackets, which separate its own colons
    // from the one before the port.
    for (const char* origin :
         {"https://127.0.0.1:8443", "https://portal.example", "https://[::1]:9"}) {
        const auto options = origin_option(origin);
        ASSERT_TRUE(options) << origin;
        EXPECT_EQ(options->origin, origin);
    }
    for (const char* origin : {"http://127.0.0.1:8443", "https://", "https://a.example/",
                               "127.0.0.1", "https://a.example?x", "https://user@a.example"}) {
        // Even a lone trailing slash is refused, as are a query, a user name, a missing host and
        // any scheme but https.
        const auto options = origin_option(origin);
        ASSERT_FALSE(options) << origin;
        EXPECT_EQ(options.failure().detail,
                  "--origin must be https:// and a host with an optional port")
            << origin;
    }
}

// A balancer is trusted to name clients, so it is named exactly: a name could resolve anywhere.
TEST(Options, TheBalancerIsALiteralAddress) {
    const auto balancer_option = [](const std::string& balancer) {
        return parse_options({"serve", "--web-root", "ui/dist", "--balancer", balancer});
    };
    EXPECT_FALSE(parse_options({"serve", "--web-root", "ui/dist"})->balancer);
    for (const char* balancer : {"127.0.0.2", "10.0.0.5", "::1"}) {
        const auto options = balancer_option(balancer);
        ASSERT_TRUE(options) << balancer;
        EXPECT_EQ(options->balancer, balancer);
    }
    // localhost passes for --host but not here, and a good address with a port is refused as well.
    for (const char* balancer : {"localhost", "balancer.example", "10.0.0.5:80", ""}) {
        const auto options = balancer_option(balancer);
        ASSERT_FALSE(options) << balancer;
        EXPECT_EQ(options.failure().detail, "--balancer must be a literal IP address") << balancer;
    }
    // The same address is accepted for serve above, so the value is not what makes init refuse.
    EXPECT_FALSE(parse_options({"init", "--balancer", "127.0.0.2"}));
}

TEST(Options, HelpIsAskedForAloneAndAnythingElseUnknownIsRefused) {
    for (const char* help : {"--help", "-h", "help"}) {
        const auto options = parse_options({help});
        ASSERT_TRUE(options) << help;
        EXPECT_EQ(options->command, Command::help) << help;
    }
    // Position decides the message: --help before serve is read as a command, after it as an
    // option.
    const struct {
        std::vector<std::string> arguments;
        const char* detail;
    } refused[] = {
        {{"--help", "serve"}, "unknown command --help"},
        {{"serve", "--help"}, "unknown option --help"},
        {{"start"}, "unknown command start"},
        {{}, "missing command"},
    };
    for (const auto& [arguments, detail] : refused) {
        const auto options = parse_options(arguments);
        ASSERT_FALSE(options) << detail;
        EXPECT_EQ(options.failure().detail, detail);
    }
}

TEST(Options, TheOutboxHookIsServedOnlyWhenAskedFor) {
    const auto plain = parse_options({"serve", "--web-root", "ui/dist"});
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->local_outbox);
    // The flag takes no value, so it can stand last.
    const auto asked = parse_options({"serve", "--web-root", "ui/dist", "--local-outbox"});
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->local_outbox);
    EXPECT_FALSE(parse_options({"init", "--local-outbox"}));
}

// The shipped program cannot be told another time: it refuses the option as any unknown one. A
// test build lists it in its usage and takes it for `serve` alone.
TEST(Options, OnlyATestBuildKnowsTheMovableClock) {
    // The usage text tells which build is running, and the expectations below follow from it.
    const bool test_build = std::string_view(kUsage).find("[--movable-clock]") != std::string::npos;
    EXPECT_FALSE(parse_options({"serve", "--web-root", "ui/dist"})->movable_clock);
    const char* unknown = "unknown option --movable-clock";
    // The init row expects the same refusal in both builds.
    const struct {
        std::vector<std::string> arguments;
        const char* refusal;  // none: taken
    } cases[] = {
        {{"serve", "--web-root", "ui/dist", "--movable-clock", "--local-outbox"},
         test_build ? nullptr : unknown},
        {{"init", "--movable-clock"}, unknown},
        // Its due work must run when asked, which a lock held on a shared database can prevent.
        {{"serve", "--web-root", "ui/dist", "--movable-clock", "--database",
          "postgresql://db.example/meridel"},
         test_build ? "--movable-clock works on the data folder's database, not --database"
                    : unknown},
    };
    for (const auto& [arguments, refusal] : cases) {
        const auto options = parse_options(arguments);
        if (!refusal) {
            // The message is evaluated only when the assertion fails, so failure() is not called
            // on a successful result.
            ASSERT_TRUE(options) << options.failure().detail;
            EXPECT_TRUE(options->movable_clock);
            continue;
        }
        ASSERT_FALSE(options) << refusal;
        EXPECT_EQ(options.failure().detail, refusal);
    }
}

TEST(Options, TheSeedValueChoosesThePortfolioAndTurnsTheSeedOn) {
    // A value alone turns the seed on: "--seed-value 42" gives true and 42. Zero is an ordinary
    // value, and 1 is present even with the seed off, so seed_value cannot tell whether seeding
    // was asked for.
    const struct {
        std::vector<std::string> extra;
        bool seed;
        std::uint64_t value;
    } cases[] = {
        {{}, false, 1},
        {{"--seed"}, true, 1},
        {{"--seed-value", "42"}, true, 42},
        {{"--seed", "--seed-value", "0"}, true, 0},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"serve", "--web-root", "ui/dist"};
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        const auto options = parse_options(arguments);
        // The rows add 0, 1, 2 and 3 arguments, so the count identifies the row.
        ASSERT_TRUE(options) << c.extra.size();
        EXPECT_EQ(options->seed, c.seed) << c.extra.size();
        EXPECT_EQ(options->seed_value, c.value) << c.extra.size();
    }
    // The whole text must be an unsigned number: "7x" is not cut to 7, nor does "-1" wrap around.
    for (const char* value : {"-1", "seven", "7x", ""}) {
        EXPECT_FALSE(parse_options({"serve", "--web-root", "ui/dist", "--seed-value", value}))
            << value;
    }
    // With nothing after it, the option is refused rather than given the default of 1.
    EXPECT_FALSE(parse_options({"serve", "--web-root", "ui/dist", "--seed-value"}));
    EXPECT_FALSE(parse_options({"init", "--seed-value", "3"}));
}

}  // namespace
}  // namespace meridel::platform
