#include "app/periodic_work.hpp"

#include <exception>
#include <iostream>

namespace meridel::platform {

PeriodicWork::PeriodicWork(const Clock& clock, std::vector<PeriodicJob> jobs, RunAlone run_alone)
    : clock_(clock), jobs_(std::move(jobs)), run_alone_(std::move(run_alone)) {}

PeriodicWork::~PeriodicWork() { stop(); }

void PeriodicWork::start(std::chrono::milliseconds tick) {
    std::lock_guard lock(mutex_);
    if (thread_.joinable()) return;
    stopping_ = false;
    thread_ = std::thread([this, tick] { loop(tick); });
}

void PeriodicWork::stop() {
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) return;
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void PeriodicWork::run_all() const {
    for (const auto& job : jobs_) run(job);
}

void PeriodicWork::loop(std::chrono::milliseconds tick) {
    // Due times follow the platform's clock, so a clock that jumps ahead makes work due at once.
    std::vector<std::int64_t> due(jobs_.size(), clock_.now());
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        lock.unlock();
        for (std::size_t i = 0; i < jobs_.size(); ++i) {
            const auto now = clock_.now();
            if (now < due[i]) continue;
            run(jobs_[i]);
            due[i] = now + jobs_[i].every;
        }
        lock.lock();
        wake_.wait_for(lock, tick, [this] { return stopping_; });
    }
}

void PeriodicWork::run(const PeriodicJob& job) const {
    try {
        run_alone_(job.name, job.work);
    } catch (const std::exception& error) {
        // Store failures name the statement step, never a value, so the text is safe to show.
        std::cerr << "meridel-platform: " << job.name << " failed: " << error.what() << '\n';
    }
}

}  // namespace meridel::platform
