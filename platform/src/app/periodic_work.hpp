#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace meridel::platform {

/// Work the platform does by itself, once at start and then at a fixed interval, on a thread of
/// its own, so that no request pays for it (purging expired sessions and counts). Each job must be
/// safe to run on several nodes at once.
class PeriodicWork {
  public:
    static constexpr std::chrono::seconds kInterval{60};

    explicit PeriodicWork(std::vector<std::function<void()>> jobs) : jobs_(std::move(jobs)) {}
    ~PeriodicWork() { stop(); }
    PeriodicWork(const PeriodicWork&) = delete;
    PeriodicWork& operator=(const PeriodicWork&) = delete;

    /// Runs every job once, here and now.
    void run_once() const;
    /// Starts the thread (runs at once, then every `kInterval`) until `stop`.
    void start();
    void stop();

  private:
    std::vector<std::function<void()>> jobs_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace meridel::platform
