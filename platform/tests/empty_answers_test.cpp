// Answers of every size, empty ones above all, finish on the server's side: the thread that sent
// one goes back to waiting instead of spinning on a body that never ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

using namespace std::chrono_literals;

/// Threads of this process, other than the caller, that were running or waiting for a processor in
/// nearly every one of a second's samples. A thread that waits for the network is asleep; one that
/// spins is always runnable, however busy the machine is, so the count does not depend on load.
std::size_t spinning_threads() {
    const auto self = std::to_string(::gettid());
    std::map<std::string, int> runnable;
    constexpr int kSamples = 20;
    for (int sample = 0; sample < kSamples; ++sample) {
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            const auto id = task.path().filename().string();
            std::ifstream stat(task.path() / "stat");
            std::string line;
            if (id == self || !std::getline(stat, line)) continue;
            // The state follows the command name, which is in parentheses and may hold spaces.
            const auto state_at = line.rfind(')') + 2;
            if (state_at < line.size() && line[state_at] == 'R') ++runnable[id];
        }
        std::this_thread::sleep_for(50ms);
    }
    return static_cast<std::size_t>(
        std::count_if(runnable.begin(), runnable.end(),
                      [](const auto& entry) { return entry.second >= kSamples * 3 / 4; }));
}

void write_file(const std::filesystem::path& path, std::size_t size) {
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
}

TEST(EmptyAnswers, NoAnswerLeavesTheServerBusyAfterItIsSent) {
    testing::TestPlatform platform;
    testing::PortalClient client(platform);
    write_file(platform.web_root() / "empty.txt", 0);
    write_file(platform.web_root() / "one.txt", 1);
    write_file(platform.web_root() / "large.txt", 300'000);
    write_file(platform.desktop_files() / "Meridel_0.1.0_amd64.deb", 0);

    const struct {
        const char* what;
        const char* path;
        int status;
        std::size_t size;
    } cases[] = {
        {"no update (204)", "/releases/meridel-desktop/linux-x86_64/1.0.0", 204, 0},
        {"an empty portal file", "/empty.txt", 200, 0},
        {"an empty desktop file", "/desktop/Meridel_0.1.0_amd64.deb", 200, 0},
        {"a one-byte file", "/one.txt", 200, 1},
        {"a large file", "/large.txt", 200, 300'000},
        {"a missing file", "/desktop/Meridel_9.9.9_amd64.deb", 404, std::string::npos},
    };
    for (const auto& c : cases) {
        const auto answer = client.get(c.path);
        ASSERT_EQ(answer.status, c.status) << c.what;
        if (c.size != std::string::npos) {
            EXPECT_EQ(answer.raw.size(), c.size) << c.what;
        }

        EXPECT_EQ(spinning_threads(), 0U) << c.what << " left a thread of the server spinning";
    }
}

}  // namespace
}  // namespace meridel::platform
