#include "app/periodic_work.hpp"

#include <exception>
#include <iostream>

namespace meridel::platform {

PeriodicWork::PeriodicWork(std::string name, std::chrono::milliseconds interval,
                           std::function<void()> work)
    : name_(std::move(name)), interval_(interval), work_(std::move(work)) {
    thread_ = std::thread([this] { loop(); });
}

PeriodicWork::~PeriodicWork() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void PeriodicWork::loop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        lock.unlock();
        try {
            work_();
        } catch (const std::exception& error) {
            // Store failures name the statement step, never a value, so the text is safe to show.
            std::cerr << "meridel-platform: " << name_ << " failed: " << error.what() << '\n';
        }
        lock.lock();
        wake_.wait_for(lock, interval_, [this] { return stopping_; });
    }
}

}  // namespace meridel::platform
