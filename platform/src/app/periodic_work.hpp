#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/clock.hpp"

namespace meridel::platform {

/// One kind of work the platform does by itself.
struct PeriodicJob {
    std::string name;
    /// Seconds of the platform's clock from the start of one run to the next.
    std::int64_t every = 0;
    std::function<void()> work;
};

/// Hands one run of the job `name` to `work`. Every run of every job passes through it, so that
/// nodes sharing a database can agree there on which one of them does it.
using RunAlone = std::function<void(const std::string& name, const std::function<void()>& work)>;

/// The platform's periodic jobs, on one thread of their own once started: every job runs right
/// away, then again whenever its `every` seconds of the clock have passed. A run that throws is
/// reported on stderr under the job's name and the next run goes ahead as planned.
class PeriodicWork {
  public:
    PeriodicWork(const Clock& clock, std::vector<PeriodicJob> jobs, RunAlone run_alone);
    ~PeriodicWork();
    PeriodicWork(const PeriodicWork&) = delete;
    PeriodicWork& operator=(const PeriodicWork&) = delete;

    /// Starts the thread, which looks at the clock every `tick`.
    void start(std::chrono::milliseconds tick);
    /// Waits for a run in progress to finish, but not for the next one to come due.
    void stop();
    /// Runs every job once now, whatever its time: for tests that move the clock.
    void run_all() const;

  private:
    void loop(std::chrono::milliseconds tick);
    void run(const PeriodicJob& job) const;

    const Clock& clock_;
    std::vector<PeriodicJob> jobs_;
    RunAlone run_alone_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace meridel::platform
