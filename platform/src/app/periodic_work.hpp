#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace meridel::platform {

/// Work the platform does by itself: `work` runs on a thread of its own once right away, then
/// every `interval` until the object is destroyed, which waits for a run in progress to finish
/// but not for the next one to come due. A run that throws is reported on stderr under `name`
/// and the next run goes ahead as planned.
class PeriodicWork {
  public:
    PeriodicWork(std::string name, std::chrono::milliseconds interval, std::function<void()> work);
    ~PeriodicWork();
    PeriodicWork(const PeriodicWork&) = delete;
    PeriodicWork& operator=(const PeriodicWork&) = delete;

  private:
    void loop();

    std::string name_;
    std::chrono::milliseconds interval_;
    std::function<void()> work_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace meridel::platform
