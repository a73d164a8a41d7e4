#include "app/periodic_work.hpp"

#include <exception>
#include <iostream>

namespace meridel::platform {

void PeriodicWork::run_once() const {
    for (const auto& job : jobs_) {
        // A failing job (a busy or full disk) is tried again next time; the others still run.
        try {
            job();
        } catch (const std::exception& failure) {
            std::cerr << "meridel-platform: periodic work failed: " << failure.what() << '\n';
        }
    }
}

void PeriodicWork::start() {
    std::lock_guard lock(mutex_);
    if (thread_.joinable()) return;
    stopping_ = false;
    thread_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            lock.unlock();
            run_once();
            lock.lock();
            woken_.wait_for(lock, kInterval, [this] { return stopping_; });
        }
    });
}

void PeriodicWork::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    woken_.notify_all();
    if (thread_.joinable()) thread_.join();
}

}  // namespace meridel::platform
