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

TEST(Options, TheOutboxHookIsServedOnlyWhenAskedFor) {
    const auto plain = parse_options({"serve", "--web-root", "ui/dist"});
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->local_outbox);
    const auto asked = parse_options({"serve", "--web-root", "ui/dist", "--local-outbox"});
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->local_outbox);
    EXPECT_FALSE(parse_options({"init", "--local-outbox"}));
}

}  // namespace
}  // namespace meridel::platform
