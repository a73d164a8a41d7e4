#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "app/platform.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

using namespace std::chrono_literals;

// A signal at start-up, or a test that is over before its server thread has run, stops the
// platform before it serves: that stop must not be lost.
TEST(ServerLifecycle, AStopBeforeServingEndsTheServing) {
    testing::TemporaryFolder folder;
    auto data = open_data_folder(folder.path() / "data");
    ASSERT_TRUE(data);
    const ManualClock clock(1'750'000'000);
    auto platform = Platform::start(
        std::move(data).value(),
        PlatformConfig{
            "127.0.0.1", 0, std::nullopt, std::nullopt, nullptr, {}, false, std::nullopt},
        clock);
    ASSERT_TRUE(platform);

    (*platform)->stop();
    auto serving = std::async(std::launch::async, [&] { return (*platform)->listen(); });
    if (serving.wait_for(30s) != std::future_status::ready) {
        ADD_FAILURE() << "still serving after the stop";
        (*platform)->stop();
    }
    EXPECT_TRUE(serving.get());
}

}  // namespace
}  // namespace meridel::platform
