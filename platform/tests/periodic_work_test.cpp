#include "app/periodic_work.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>

namespace meridel::platform {
namespace {

using namespace std::chrono_literals;

/// Counts runs and lets the test wait for a number of them, as long as a busy machine needs.
class Runs {
  public:
    void count() {
        {
            std::lock_guard lock(mutex_);
            ++runs_;
        }
        changed_.notify_all();
    }
    bool reach(int wanted) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 60s, [&] { return runs_ >= wanted; });
    }
    int now() {
        std::lock_guard lock(mutex_);
        return runs_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int runs_ = 0;
};

TEST(PeriodicWork, RunsAtOnceThenAgainAndAgainAndAFailedRunDoesNotStopIt) {
    Runs runs;
    {
        const PeriodicWork work("test work", 1ms, [&] {
            runs.count();
            if (runs.now() == 1) throw std::runtime_error("the first run fails");
        });
        EXPECT_TRUE(runs.reach(3));
    }
}

TEST(PeriodicWork, StoppingDoesNotWaitForTheNextRunToComeDue) {
    Runs runs;
    {
        // Were stopping to wait out the interval, this test would hang for a day.
        const PeriodicWork work("test work", 24h, [&] { runs.count(); });
        EXPECT_TRUE(runs.reach(1));
    }
    EXPECT_EQ(runs.now(), 1);
}

}  // namespace
}  // namespace meridel::platform
