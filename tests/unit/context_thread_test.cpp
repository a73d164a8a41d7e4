/*
 * Runs the configuration builder on its own thread and checks that thread from the inside, then
 * checks that a builder which fails or throws ends the process with code 1 and its reason on
 * stderr.
 */
#include "app/context_thread.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <array>
#include <stdexcept>
#include <string>

namespace meridel::desktop {
namespace {

TEST(ContextThread, BuildsOnANamedThreadWithAnEightMebibyteStack) {
    std::size_t stack = 0;
    std::string name;
    // The builder writes to this test's locals, which are read only after the call has handed back
    // the finished context.
    const auto context = build_context_on_thread([&] {
        pthread_attr_t attributes;
        pthread_getattr_np(pthread_self(), &attributes);
        pthread_attr_getstacksize(&attributes, &stack);
        pthread_attr_destroy(&attributes);
        // Linux limits a thread name to 16 bytes with its terminator; `meridel-config` needs 15.
        std::array<char, 16> buffer{};
        pthread_getname_np(pthread_self(), buffer.data(), buffer.size());
        name = buffer.data();
        return build_config_context(embedded_config_texts());
    });
    EXPECT_EQ(stack, 8u * 1024 * 1024);
    EXPECT_EQ(name, "meridel-config");
    EXPECT_EQ(context.identity.product_name, "Meridel");
}

TEST(ContextThreadDeathTest, AFailedOrThrowingConstructionStopsTheProcess) {
    EXPECT_EXIT(build_context_on_thread([] { return Result<ConfigContext>(Failure{"bad json"}); }),
                testing::ExitedWithCode(1),
                "the generated configuration context panicked during creation: bad json");
    // The return type must be written out, since a lambda that only throws would be deduced as
    // void.
    EXPECT_EXIT(build_context_on_thread(
                    []() -> Result<ConfigContext> { throw std::runtime_error("boom"); }),
                testing::ExitedWithCode(1),
                "the generated configuration context panicked during creation: boom");
}

}  // namespace
}  // namespace meridel::desktop
