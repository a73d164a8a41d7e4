#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace meridel::platform {

/// A fixed set of worker threads and a bounded line of jobs waiting for them. A job that finds
/// the line full is refused at once, so a crowd gets a quick refusal instead of an ever longer
/// wait and an ever larger backlog.
class WorkQueue {
  public:
    WorkQueue(std::size_t workers, std::size_t capacity);
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    /// False when `capacity` jobs are already waiting, or after `stop`.
    bool try_push(std::function<void()> job);
    /// Drops the waiting jobs and joins the workers once they finish what they run.
    void stop();

  private:
    void work();

    const std::size_t capacity_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace meridel::platform
