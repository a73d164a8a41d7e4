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

}  // namespace
}  // namespace meridel::platform
