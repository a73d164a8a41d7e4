#include "app/periodic_work.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>

namespace meridel::platform {
namespace {

using namespace std::chrono_literals;

/// Counts runs per job and lets the test wait for a number of them, as long as a busy machine
/// needs.
class Runs {
  public:
    void count(const std::string& job) {
        {
            std::lock_guard lock(mutex_);
            ++runs_[job];
        }
        changed_.notify_all();
    }
    bool reach(const std::string& job, int wanted) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 60s, [&] { return runs_[job] >= wanted; });
    }
    int of(const std::string& job) {
        std::lock_guard lock(mutex_);
        return runs_[job];
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, int> runs_;
};

/// Two jobs of different periods, each run passing through a hook that records the job's name.
class PeriodicWorkTest : public ::testing::Test {
  protected:
    ManualClock clock{1'750'000'000};
    Runs runs;
    PeriodicWork work{clock,
                      {{"minutely", 60,
                        [this] {
                            runs.count("minutely");
                            if (runs.of("minutely") == 1) throw std::runtime_error("first fails");
                        }},
                       {"hourly", 3600, [this] { runs.count("hourly"); }}},
                      [this](const std::string& name, const std::function<void()>& job) {
                          runs.count("hook " + name);
                          job();
                      }};
};

TEST_F(PeriodicWorkTest, EveryJobRunsAtOnceThenWhenItsTimeOnTheClockHasComeThroughTheHook) {
    work.start(1ms);
    ASSERT_TRUE(runs.reach("minutely", 1));
    ASSERT_TRUE(runs.reach("hourly", 1));

    clock.advance(60);
    EXPECT_TRUE(runs.reach("minutely", 2)) << "a failed run does not stop the job";
    clock.advance(3600);
    EXPECT_TRUE(runs.reach("hourly", 2));
    EXPECT_TRUE(runs.reach("minutely", 3));
    work.stop();

    EXPECT_EQ(runs.of("hook minutely"), runs.of("minutely"));
    EXPECT_EQ(runs.of("hook hourly"), runs.of("hourly"));
    EXPECT_EQ(runs.of("hourly"), 2) << "the hourly job waits for its hour";
}

TEST_F(PeriodicWorkTest, StoppingDoesNotWaitForTheNextLookAtTheClock) {
    // Were stopping to wait out the tick, this test would hang for a day.
    work.start(24h);
    ASSERT_TRUE(runs.reach("hourly", 1));
    work.stop();
    EXPECT_EQ(runs.of("hourly"), 1);
}

TEST_F(PeriodicWorkTest, RunAllRunsEveryJobWhateverItsTime) {
    work.run_all();
    work.run_all();
    EXPECT_EQ(runs.of("minutely"), 2);
    EXPECT_EQ(runs.of("hourly"), 2);
    EXPECT_EQ(runs.of("hook hourly"), 2);
}

}  // namespace
}  // namespace meridel::platform
