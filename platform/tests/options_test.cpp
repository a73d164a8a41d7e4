#include "app/options.hpp"

#include <gtest/gtest.h>

namespace meridel::platform {
namespace {

TEST(Options, ServeListensOnLoopbackAddressesOnly) {
    const auto host_option = [](const std::string& host) {
        return parse_options({"serve", "--web-root", "ui/dist", "--host", host});
    };
    for (const char* host : {"127.0.0.1", "127.1.2.3", "localhost", "::1"}) {
        const auto options = host_option(host);
        ASSERT_TRUE(options) << host;
        EXPECT_EQ(options->host, host);
    }
    // Names that only look like loopback addresses may resolve to any machine.
    for (const char* host : {"127.example.com", "127.0.0.1.nip.io", "0.0.0.0", "10.0.0.1", "::"}) {
        const auto options = host_option(host);
        ASSERT_FALSE(options) << host;
        EXPECT_EQ(options.failure().detail, "--host must be a loopback address") << host;
    }
}

TEST(Options, HelpIsAskedForAloneAndAnythingElseUnknownIsRefused) {
    for (const char* help : {"--help", "-h", "help"}) {
        const auto options = parse_options({help});
        ASSERT_TRUE(options) << help;
        EXPECT_EQ(options->command, Command::help) << help;
    }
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
    const auto asked = parse_options({"serve", "--web-root", "ui/dist", "--local-outbox"});
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->local_outbox);
    EXPECT_FALSE(parse_options({"init", "--local-outbox"}));
}

TEST(Options, TheSeedValueChoosesThePortfolioAndTurnsTheSeedOn) {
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
        ASSERT_TRUE(options) << c.extra.size();
        EXPECT_EQ(options->seed, c.seed) << c.extra.size();
        EXPECT_EQ(options->seed_value, c.value) << c.extra.size();
    }
    for (const char* value : {"-1", "seven", "7x", ""}) {
        EXPECT_FALSE(parse_options({"serve", "--web-root", "ui/dist", "--seed-value", value}))
            << value;
    }
    EXPECT_FALSE(parse_options({"serve", "--web-root", "ui/dist", "--seed-value"}));
    EXPECT_FALSE(parse_options({"init", "--seed-value", "3"}));
}

}  // namespace
}  // namespace meridel::platform
